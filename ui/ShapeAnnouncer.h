// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "HeldKeyAnswers.h"

#include <QBasicTimer>
#include <QString>
#include <QWidget>

namespace Tetrafor {

// What a screen reader says after a command, wherever the focus is: a
// notification, shown anew with each sentence. Screen readers speak a newly
// shown notification (Orca 43 speaks a changed name or description only for
// the focused object or the active window, and Qt 6.4 sends those changes
// without the new text). It takes no room and no focus: nothing of it is
// seen.
//
// While a shortcut's key is held, its commands' sentences wait and only the
// last is said, as the key comes up (HeldKeyAnswers).
class ShapeAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit ShapeAnnouncer(QWidget* parent);

    void announce(const QString& sentence);

    // A shortcut's key went down: what follows waits for keyUp().
    void keyDown();
    void keyUp();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void follow(HeldKeyAnswers::Next next);
    void say(const QString& sentence);

    HeldKeyAnswers held_;
    QString waiting_;
    QBasicTimer releaseMissed_;
};

} // namespace Tetrafor
