// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "CoordinateEntry.h"

#include <QClipboard>
#include <QLineEdit>

namespace Tetrafor {

// A coordinate box: a line edit that holds at most kMaxLength characters,
// far more than any coordinate needs, so that whatever it holds stays cheap
// to show and to edit. A paste or drop that would not fit is refused whole,
// never cut to fit (a cut text could read as a number that the user did not
// give), and pasteRefused says so; so is text that an input method commits.
// Typing simply stops at the limit.
class CoordinateBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMaxLength = static_cast<int>(kMaxBoxLength);
    // A paste up to this long can be undone; a longer one (no coordinate is
    // that long) replaces the undo history, which keeps it from growing.
    static constexpr int kUndoableLength = 32;

    explicit CoordinateBox(QWidget* parent = nullptr);

    // Inserts text at the cursor, over the selection, as a paste does.
    void pasteText(const QString& text);

signals:
    // Nothing was inserted: the box would have held `wouldHold` characters.
    void pasteRefused(qsizetype wouldHold);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    qsizetype lengthWith(qsizetype inserted, bool replacingSelection) const;
};

} // namespace Tetrafor
