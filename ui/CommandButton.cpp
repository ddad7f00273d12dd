// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CommandButton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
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

void CommandButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLabel();
}

void CommandButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitLabel();
}

void CommandButton::fitLabel()
{
    if (fitting_ || text().isEmpty())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QFont label = font();
    auto fits = [&] {
        const QFontMetrics metrics(label);
        return metrics.boundingRect(text()).width() <= room.width() && metrics.height() <= room.height();
    };
    if (fits())
        return;
    int pixels = QFontInfo(label).pixelSize();
    while (pixels > 6 && !fits())
        label.setPixelSize(--pixels);
    fitting_ = true;
    setFont(label);
    fitting_ = false;
}

} // namespace Tetrafor
