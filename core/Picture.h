// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Shape.h"

#include <cstdint>
#include <vector>

namespace Tetrafor {

// What the canvas shows, as what it is rather than as pixels, so that a front
// end can paint it at any device ratio and again whenever it must: before the
// first clear the window's own background, after it white; and the shapes
// filled since, each in red.
struct Picture {
    bool cleared = false;
    std::uint64_t clears = 0; // a painter that saw fewer clears starts afresh
    std::vector<Shape::Corners> fills;

    // Nothing painted yet: the canvas shows the window's own background.
    bool untouched() const noexcept { return !cleared && fills.empty(); }
};

} // namespace Tetrafor
