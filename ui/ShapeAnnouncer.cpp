// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ShapeAnnouncer.h"

#include "ControlTable.h"

#include <QTimerEvent>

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
    if (keyHeld_) {
        releaseMissed_.start(kHeldKeyReleaseMissedMs, this);
        return;
    }
    sayWaiting();
}

void ShapeAnnouncer::keyDown()
{
    keyHeld_ = true;
    releaseMissed_.start(kHeldKeyReleaseMissedMs, this);
}

void ShapeAnnouncer::keyUp()
{
    if (!keyHeld_)
        return;
    keyHeld_ = false;
    releaseMissed_.stop();
    sayWaiting();
}

void ShapeAnnouncer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != releaseMissed_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    keyUp();
}

void ShapeAnnouncer::sayWaiting()
{
    if (waiting_.isNull())
        return;
    hide();
    setAccessibleName(waiting_);
    waiting_ = QString();
    show();
}

} // namespace Tetrafor
