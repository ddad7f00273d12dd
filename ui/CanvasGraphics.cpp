// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CanvasGraphics.h"

#include "Canvas.h"

namespace Tetrafor {

// Forwards clears and fills to the canvas, which must outlive this object; of a brush, just the
// colour is passed on.
CanvasGraphics::CanvasGraphics(Canvas& canvas)
    : canvas_(canvas)
{
}

void CanvasGraphics::clear(const QColor& color) { canvas_.clear(color); }

void CanvasGraphics::fillPolygon(const QBrush& brush, const Shape::Corners& corners)
{
    canvas_.fillPolygon(corners, brush.color());
}

} // namespace Tetrafor
