// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Shape.h"

#include <QBrush>
#include <QColor>

namespace Tetrafor {

class Canvas;

// The canvas's drawing context: clears it, and fills a polygon with the even-
// odd rule. Which pixels are inside is decided by the core's exact coverage,
// not by the painter's rasteriser, so a shape with corners far outside the
// canvas (or at infinity) is drawn exactly, or not at all.
class CanvasGraphics {
public:
    explicit CanvasGraphics(Canvas& canvas);

    void clear(const QColor& color);
    void fillPolygon(const QBrush& brush, const Shape::Corners& corners);

private:
    Canvas& canvas_;
};

} // namespace Tetrafor
