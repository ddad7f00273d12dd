// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Canvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <cwchar>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Tetrafor {

namespace {

// Qt's AVX image routines (QImage::fill, the backing store) can return with
// the upper halves of the vector registers in use. Until something clears
// them, every SSE instruction of ours pays for merging them: measured here,
// the coverage of the starting square took 6.2 us instead of 2.1 us. One
// vzeroupper before our own work restores full speed.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) void clearUpperVectorStateAvx() { _mm256_zeroupper(); }

void clearUpperVectorState()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorStateAvx();
}
#else
void clearUpperVectorState() {}
#endif

} // namespace

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::clear(const QColor& color)
{
    background_ = color;
    fills_.clear();
    matchDevice();
    picture_.fill(color);
    update();
}

void Canvas::fillPolygon(const Shape::Corners& corners, const QColor& color)
{
    // Filling a shape again over itself changes no pixel: remember it once.
    const Fill fill{corners, qPremultiply(color.rgba())};
    if (alreadyFilled(fill))
        return;
    fills_.push_back(fill);
    matchDevice();
    draw(fill);
    update();
}

bool Canvas::event(QEvent* event)
{
    // Qt tells the widgets of a window that moved to another screen, or
    // whose screen changed its scale, with this event; the device pixels
    // they paint to have changed, and the picture is drawn anew for them.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        matchDevice();
        update();
    }
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    // One image pixel per device pixel, placed at a whole device pixel: Qt
    // copies it unscaled. The painter is already clipped to what needs it.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
}

bool Canvas::alreadyFilled(const Fill& fill) const
{
    // Bits, not values: corners at NaN are the same shape as themselves.
    for (const Fill& f : fills_) {
        if (f.pixel == fill.pixel && std::memcmp(&f.corners, &fill.corners, sizeof fill.corners) == 0)
            return true;
    }
    return false;
}

// Renders the whole picture anew when the canvas's size in device pixels or
// its ratio differ from what the picture holds.
void Canvas::matchDevice()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (!picture_.isNull() && picture_.size() == device && picture_.devicePixelRatio() == ratio)
        return;
    picture_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(background_ ? *background_ : QColor(Qt::transparent));
    for (const Fill& fill : fills_)
        draw(fill);
}

void Canvas::draw(const Fill& fill)
{
    clearUpperVectorState();
    filledSpans(fill.corners, picture_.width(), picture_.height(), spans_, picture_.devicePixelRatio());
    // glibc's wmemset is a vectorised fill of 32-bit units, twice as fast
    // here as the loop g++ makes of std::fill, and it leaves the vector
    // registers clean; wchar_t is a 32-bit type on this platform.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    for (const Span& span : spans_) {
        auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(span.y));
        std::wmemset(reinterpret_cast<wchar_t*>(row + span.x0), static_cast<wchar_t>(fill.pixel), span.x1 - span.x0);
    }
}

} // namespace Tetrafor
