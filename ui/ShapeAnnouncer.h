// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "HeldKeyAnswers.h"

#include <QBasicTimer>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <utility>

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
//
// On X a held key repeats as a release and a press at once, and Qt takes the
// release for a repeat's when it finds the press already queued behind it. On
// a busy machine the press can come a moment later, and the release passes
// for the key's own: a release counts once no press of the same key follows
// within kReleaseSettleMs, far longer than that moment. Another key's press
// ends the wait at once, so that each shortcut is said in its turn.
inline constexpr int kReleaseSettleMs = 100;

class ShapeAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit ShapeAnnouncer(QWidget* parent);

    void announce(const QString& sentence);

    // A shortcut's key went down: what follows waits for keyUp().
    void keyDown(const QKeyEvent& press);
    // A key came up: the held shortcut ends unless the same key's press
    // follows at once.
    void keyUp(const QKeyEvent& release);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void follow(HeldKeyAnswers::Next next);
    void say(const QString& sentence);

    HeldKeyAnswers held_;
    QString waiting_;
    QBasicTimer releaseMissed_;
    QBasicTimer releaseSettling_;
    std::pair<int, quint32> released_; // the key whose release is settling, and where it lies
};

} // namespace Tetrafor
