// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QPushButton>

namespace Tetrafor {

// A button of the table whose command runs the moment it is asked for. Its
// shortcut runs it at once, in the same turn of the event loop, once per key
// press and once per key repeat; the button only shows itself pressed for a
// moment. (A plain button clicks itself 100 ms after its shortcut: a mouse
// click in between ran first, repeats during the wait were dropped, and a
// command could land after the learner had already checked the picture.)
//
// Its label is never cut: where a desktop's font is too wide for the button
// at the form's size, the label is set as large as fits.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // What its shortcut does: runs the command and shows the button pressed.
    void pressByKey();

signals:
    // Clicked, or its shortcut pressed: run the command.
    void triggered();

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitLabel();

    QBasicTimer pressedLook_;
    bool fitting_ = false;
    QFont naturalSize_; // the label's font before it was fitted
    int shrunkTo_ = 0;  // the pixel size it was set to, 0 while it fits as it is
};

} // namespace Tetrafor
