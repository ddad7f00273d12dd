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
    // Fitted from the label's own size: where it was set smaller for an
    // earlier font, a narrower font that follows gives it its size back.
    QFont label = font();
    if (shrunkTo_ && label.pixelSize() == shrunkTo_) {
        if (naturalSize_.pixelSize() > 0)
            label.setPixelSize(naturalSize_.pixelSize());
        else
            label.setPointSizeF(naturalSize_.pointSizeF());
    }
    naturalSize_ = label;
    auto fits = [&] {
        const QFontMetrics metrics(label);
        return metrics.boundingRect(text()).width() <= room.width() && metrics.height() <= room.height();
    };
    int pixels = QFontInfo(label).pixelSize();
    while (pixels > 6 && !fits())
        label.setPixelSize(--pixels);
    shrunkTo_ = label == naturalSize_ ? 0 : pixels;
    if (label == font())
        return;
    fitting_ = true;
    setFont(label);
    fitting_ = false;
}

} // namespace Tetrafor
