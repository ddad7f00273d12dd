// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ShapeAnnouncer.h"

#include <QTimerEvent>

#include <utility>

namespace Tetrafor {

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

void ShapeAnnouncer::keyDown() { follow(held_.keyDown()); }

void ShapeAnnouncer::keyUp() { follow(held_.keyUp()); }

void ShapeAnnouncer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != releaseMissed_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    keyUp();
}

void ShapeAnnouncer::follow(HeldKeyAnswers::Next next)
{
    switch (next.timer) {
    case HeldKeyAnswers::Timer::Keep: break;
    case HeldKeyAnswers::Timer::Restart: releaseMissed_.start(kHeldKeyReleaseMissedMs, this); break;
    case HeldKeyAnswers::Timer::Stop: releaseMissed_.stop(); break;
    }
    if (next.say)
        say(std::exchange(waiting_, QString()));
}

void ShapeAnnouncer::say(const QString& sentence)
{
    hide();
    setAccessibleName(sentence);
    show();
}

} // namespace Tetrafor
