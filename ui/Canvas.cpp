// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <cwchar>
#include <utility>

namespace Tetrafor {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::clear(const QColor& color)
{
    matchPictureToSize();
    picture_.fill(color);
    update();
}

void Canvas::fillSpans(const std::vector<Span>& spans, const QColor& color)
{
    if (spans.empty())
        return;
    matchPictureToSize();
    // glibc's wmemset is a vectorised fill of 32-bit units, twice as fast
    // here as the loop g++ makes of std::fill, and it leaves the vector
    // registers clean; wchar_t is a 32-bit type on this platform.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    const QRgb pixel = qPremultiply(color.rgba());
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(span.y));
        std::wmemset(reinterpret_cast<wchar_t*>(row + span.x0), static_cast<wchar_t>(pixel), span.x1 - span.x0);
    }
    update(QRect(QPoint(0, spans.front().y), QPoint(width() - 1, spans.back().y)));
}

void Canvas::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

void Canvas::matchPictureToSize()
{
    // The window never resizes its canvas; should anyone else, what was
    // drawn stays where it was.
    if (picture_.size() == size())
        return;
    QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    if (!picture_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, picture_);
    }
    picture_ = std::move(resized);
}

} // namespace Tetrafor
