// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Canvas.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace Tetrafor {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
    , raster_({qRgba(0, 0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)}) // untouched: transparent
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

bool Canvas::event(QEvent* event)
{
    // Qt tells the widgets of a window that moved to another screen, or
    // whose screen changed its scale, with this event; the device pixels
    // they paint to have changed, and the picture is painted anew for them.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        update();
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent*)
{
    // Until the first command there is nothing of ours to show: the window's
    // background shows through, and no picture is allocated for it.
    if (picture_.untouched())
        return;
    const qreal ratio = devicePixelRatioF();
    const auto deviceWidth = static_cast<int>(std::lround(width() * ratio));
    const auto deviceHeight = static_cast<int>(std::lround(height() * ratio));
    raster_.update(picture_, deviceWidth, deviceHeight, ratio);
    if (raster_.width() == 0 || raster_.height() == 0)
        return;
    // One image pixel per device pixel, placed at a whole device pixel: Qt
    // copies it unscaled. The painter is already clipped to what needs it.
    QImage image(reinterpret_cast<const uchar*>(raster_.data()), raster_.width(), raster_.height(),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

} // namespace Tetrafor
