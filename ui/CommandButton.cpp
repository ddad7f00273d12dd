// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CommandButton.h"

#include <QGuiApplication>
#include <QShortcutEvent>
#include <QTimerEvent>

namespace Tetrafor {

bool CommandButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        pressByKey();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::pressByKey()
{
    if (!isEnabled())
        return;
    setDown(true);
    pressedLook_.start(100, this);
    emit triggered();
}

void CommandButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != pressedLook_.timerId()) {
        QPushButton::timerEvent(event);
        return;
    }
    pressedLook_.stop();
    // A mouse that holds the button down now keeps it down, to click it.
    if (!(underMouse() && (QGuiApplication::mouseButtons() & Qt::LeftButton)))
        setDown(false);
}

} // namespace Tetrafor
