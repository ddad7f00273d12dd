#include "Canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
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
    const QRgb pixel = qPremultiply(color.rgba());
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(span.y));
        std::fill(row + span.x0, row + span.x1, pixel);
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
