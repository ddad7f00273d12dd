// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ShapeAnnouncer.h"

#include <QTimerEvent>

namespace Tetrafor {

// Keeps the newest sentence in waiting_ and speaks it when held_ says so: each answer from held_
// goes through follow(), which sets the missed-release timer before it speaks. keyUp() only starts
// the settling timer. The release reaches held_ when either timer fires or another key goes down.
ShapeAnnouncer::ShapeAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("shapeAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ShapeAnnouncer::announce(const QString& sentence)
{
    waiting_ = sentence;
    follow(held_.answer());
}

void ShapeAnnouncer::keyDown(const QKeyEvent& press)
{
    // The same key and scan code again means a repeat, so its release is dropped. Another key
    // first delivers the old release.
    if (releaseSettling_.isActive()) {
        releaseSettling_.stop();
        if (released_ != std::pair{press.key(), press.nativeScanCode()})
            follow(held_.keyUp());
    }
    follow(held_.keyDown());
}

void ShapeAnnouncer::keyUp(const QKeyEvent& release)
{
    released_ = {release.key(), release.nativeScanCode()};
    releaseSettling_.start(kReleaseSettleMs, this);
}

void ShapeAnnouncer::timerEvent(QTimerEvent* event)
{
    // A QBasicTimer fires repeatedly until stopped.
    if (event->timerId() == releaseSettling_.timerId())
        releaseSettling_.stop();
    else if (event->timerId() != releaseMissed_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    follow(held_.keyUp());
}

void ShapeAnnouncer::follow(HeldKeyAnswers::Next next)
{
    switch (next.timer) {
    case HeldKeyAnswers::Timer::Keep: break;
    case HeldKeyAnswers::Timer::Restart: releaseMissed_.start(kHeldKeyReleaseMissedMs, this); break;
    case HeldKeyAnswers::Timer::Stop: releaseMissed_.stop(); break;
    }
    // The exchange empties waiting_, so no sentence is said twice.
    if (next.say)
        say(std::exchange(waiting_, QString()));
}

void ShapeAnnouncer::say(const QString& sentence)
{
    // Hidden first, so that show() is a new showing.
    hide();
    setAccessibleName(sentence);
    show();
}

} // namespace Tetrafor
