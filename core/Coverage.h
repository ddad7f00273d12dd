// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Shape.h"

#include <vector>

namespace Tetrafor {

// Pixels x0 <= x < x1 of row y.
struct Span {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

// Device pixels per canvas pixel, as screens report it (1.25, 1.5, 2 ...),
// rounded to the nearest 1/64 and kept within [1/64, 64]. Every such ratio
// scales a float corner exactly in double (24 bits times at most 12 more), so
// the coverage below stays exact at any of them.
double deviceRatio(double reported) noexcept;

// Which pixels of a width x height canvas the polygon A, B, C, D, A covers,
// as spans in increasing row order.
//
// At a device pixel ratio r, width and height count device pixels, and
// device pixel (i, j) stands for the canvas point ((i + 1/2)/r, (j + 1/2)/r):
// the rule below is applied to the shape scaled by r about the canvas's
// origin. The ratio is first rounded by deviceRatio(); at r = 1 the spans are
// those of the canvas's own pixels.
//
// Row j is sampled on its centre line y = j + 1/2 and pixel i at x = i + 1/2.
// An edge crosses row j when min(y1, y2) <= j + 1/2 < max(y1, y2), so
// horizontal edges never do; a pixel is filled when an odd number of the
// row's crossings lie at or to the left of its centre (even-odd rule). A
// centre exactly on a left or top edge is therefore filled, on a right or
// bottom edge it is not, and shapes that share an edge never share a pixel.
//
// "At or to the left" is decided exactly for any finite corners, however far
// outside the canvas, so the picture is the shape and never an artefact of
// rounding. A corner that is infinite or NaN fills nothing. The work is one
// short search per crossing within the row, independent of the shape's size.
void filledSpans(const Shape::Corners& corners, int width, int height, std::vector<Span>& spans, double ratio = 1.0);

// Where the shape lies, for someone who cannot see the canvas: wholly on a
// width x height canvas (every corner within it), partly (some pixel of
// the canvas is filled, and some corner lies outside), or not at all (no
// pixel is filled: outside, degenerate, or at infinity).
enum class Placement {
    Wholly,
    Partly,
    NotAtAll,
};

Placement placement(const Shape::Corners& corners, int width, int height);

// Whether a corner lies within a width x height canvas, its edges included
// (never a corner at infinity or NaN).
bool cornerOnCanvas(const PointF& corner, int width, int height) noexcept;

} // namespace Tetrafor
