#include "CanvasGraphics.h"

#include "Canvas.h"
#include "Coverage.h"

namespace Tetrafor {

CanvasGraphics::CanvasGraphics(Canvas& canvas)
    : canvas_(canvas)
{
}

void CanvasGraphics::clear(const QColor& color)
{
    canvas_.clear(color);
}

void CanvasGraphics::fillPolygon(const QBrush& brush, const Shape::Corners& corners)
{
    filledSpans(corners, canvas_.width(), canvas_.height(), spans_);
    canvas_.fillSpans(spans_, brush.color());
}

} // namespace Tetrafor
