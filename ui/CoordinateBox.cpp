// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoordinateBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace Tetrafor {

CoordinateBox::CoordinateBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(kMaxLength);
}

void CoordinateBox::pasteText(const QString& text)
{
    const qsizetype wouldHold = lengthWith(text.size(), true);
    if (wouldHold > kMaxLength) {
        emit pasteRefused(wouldHold);
        return;
    }
    if (text.size() <= kUndoableLength) {
        insert(text);
        return;
    }
    // A line edit keeps one undo step per inserted character, for as long as
    // it lives: long pastes, over and over, would make it grow without end.
    // Setting the text whole starts a fresh history instead.
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = selectedText().size();
    QString result = this->text();
    result.replace(at, removed, text);
    setText(result);
    setCursorPosition(static_cast<int>(at + text.size()));
}

// Every way text arrives at once is held to the same bound: the paste keys,
// the middle button (X11's selection) and the context menu through
// pasteText, a drop and an input method's committed text below.
void CoordinateBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CoordinateBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CoordinateBox::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

void CoordinateBox::dragMoveEvent(QDragMoveEvent* event)
{
    QLineEdit::dragMoveEvent(event);
    // A text that could never fit is turned away before it is dropped.
    if (event->mimeData()->hasText() && lengthWith(event->mimeData()->text().size(), false) > kMaxLength)
        event->ignore();
}

void CoordinateBox::dropEvent(QDropEvent* event)
{
    const qsizetype wouldHold = event->mimeData()->hasText() ? lengthWith(event->mimeData()->text().size(), false) : 0;
    if (wouldHold > kMaxLength) {
        event->ignore();
        emit pasteRefused(wouldHold);
        return;
    }
    QLineEdit::dropEvent(event);
}

void CoordinateBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString& committed = event->commitString();
    const qsizetype wouldHold = lengthWith(committed.size() - event->replacementLength(), true);
    if (!committed.isEmpty() && wouldHold > kMaxLength) {
        event->accept();
        emit pasteRefused(wouldHold);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void CoordinateBox::pasteFrom(QClipboard::Mode mode) { pasteText(QGuiApplication::clipboard()->text(mode)); }

qsizetype CoordinateBox::lengthWith(qsizetype inserted, bool replacingSelection) const
{
    return text().size() - (replacingSelection ? selectedText().size() : 0) + inserted;
}

} // namespace Tetrafor
