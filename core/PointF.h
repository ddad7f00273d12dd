// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

namespace Tetrafor {

// A corner in canvas coordinates: pixels, origin at the canvas's top-left
// corner, X to the right, Y downwards. Single precision on purpose: every
// step rounds to float, and that rounding is the drift a learner sees.
struct PointF {
    float X = 0.0f;
    float Y = 0.0f;
};

} // namespace Tetrafor
