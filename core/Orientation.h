// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

namespace Tetrafor {

// The sign of (bx - ax)(py - ay) - (by - ay)(px - ax), exactly: +1 when p is
// to the left of a->b in a y-up frame (to the right on screen, where y grows
// downwards), -1 on the other side, 0 on the line.
//
// Exact for every input whose differences and products neither overflow nor
// underflow: floats widened to double, floats scaled by a device ratio of
// 64ths, and pixel centres (multiples of 1/2 below 2^52). A cheap floating-
// point filter decides almost every case, and an error-free expansion decides
// the rest. Inputs must be finite.
int orientation(double ax, double ay, double bx, double by, double px, double py) noexcept;

} // namespace Tetrafor
