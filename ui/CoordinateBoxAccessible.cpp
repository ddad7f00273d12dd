// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoordinateBoxAccessible.h"

#include "CoordinateBox.h"

#include <QFontMetrics>

#include <algorithm>

namespace Tetrafor {

// Lets assistive technology read and edit a coordinate box as text. Queries go straight to the
// widget, so no text, cursor or selection is kept here. Insertions and replacements first set the
// cursor or selection, then go through the box's pasteText, so they meet the same length limit as
// a user's paste, and one that is too long changes no text.
CoordinateBoxAccessible::CoordinateBoxAccessible(QWidget* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

// The unchecked cast relies on the constructor being given a CoordinateBox, as the factory does.
CoordinateBox* CoordinateBoxAccessible::box() const { return static_cast<CoordinateBox*>(widget()); }

void* CoordinateBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CoordinateBoxAccessible::text(QAccessible::Text which) const
{
    if (which == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(which);
}

void CoordinateBoxAccessible::setText(QAccessible::Text which, const QString& text)
{
    if (which != QAccessible::Value) {
        QAccessibleWidget::setText(which, text);
        return;
    }
    // With everything selected, the paste replaces the whole content and the old text does not
    // count towards the limit.
    box()->selectAll();
    box()->pasteText(text);
}

QAccessible::State CoordinateBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void CoordinateBoxAccessible::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    // A line edit has at most one selection, so any index but 0 reports the empty range 0 to 0.
    if (index == 0 && box()->hasSelectedText()) {
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
}

int CoordinateBoxAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void CoordinateBoxAccessible::addSelection(int start, int end) { setSelection(0, start, end); }

void CoordinateBoxAccessible::removeSelection(int index)
{
    if (index == 0)
        box()->deselect();
}

void CoordinateBoxAccessible::setSelection(int index, int start, int end)
{
    // Callers give an end offset, the line edit wants a length: 2 to 5 becomes start 2, length 3.
    if (index == 0)
        box()->setSelection(start, end - start);
}

int CoordinateBoxAccessible::cursorPosition() const { return box()->cursorPosition(); }

void CoordinateBoxAccessible::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString CoordinateBoxAccessible::text(int start, int end) const { return box()->text().mid(start, end - start); }

int CoordinateBoxAccessible::characterCount() const { return static_cast<int>(box()->text().size()); }

// Where a character is, near enough for a magnifier: the box's text starts
// at its left margin and is not scrolled while it fits.
QRect CoordinateBoxAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    // The offset just past the last character is valid for a cursor but has no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
    // The width of the text before the offset gives the left edge: for offset 2 in "12.5", that of
    // "12".
    const int x = inside.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const int y = inside.top() + (inside.height() - metrics.height()) / 2;
    return {box()->mapToGlobal(QPoint(x, y)), QSize(metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height())};
}

int CoordinateBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local))
        return -1;
    return box()->cursorPositionAt(local);
}

// Moving the cursor makes the line edit scroll to it, but also drops any selection.
void CoordinateBoxAccessible::scrollToSubstring(int, int end) { box()->setCursorPosition(end); }

QString CoordinateBoxAccessible::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return {};
}

void CoordinateBoxAccessible::deleteText(int start, int end)
{
    box()->setSelection(start, end - start);
    box()->del();
}

void CoordinateBoxAccessible::insertText(int offset, const QString& text)
{
    // Setting the cursor clears the selection, which pasteText would otherwise overwrite.
    box()->setCursorPosition(offset);
    box()->pasteText(text);
}

void CoordinateBoxAccessible::replaceText(int start, int end, const QString& text)
{
    box()->setSelection(start, end - start);
    box()->pasteText(text);
}

} // namespace Tetrafor
