// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "PointF.h"

#include <array>
#include <cstddef>

namespace Tetrafor {

enum class Step {
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    TurnPlus,  // clockwise on screen, since Y grows downwards
    TurnMinus, // anticlockwise
    Enlarge,
    Shrink,
};

// The quadrilateral A, B, C, D (indices 0 to 3), which is also the order in
// which its edges are filled. All corners start at the origin.
//
// The steps keep a fixed order of operations so that the rounding, and with
// it the drift after long sequences, is the same on every build: differences
// in float, widened to double, products and sums in double in the order
// written, one rounding to float at the end.
class Shape {
public:
    using Corners = std::array<PointF, 4>;

    void apply(Step step) noexcept;
    void setCorner(std::size_t index, PointF corner);
    const Corners& corners() const noexcept { return body_; }

private:
    void move(float PointF::*axis, float delta) noexcept;
    void turn(bool clockwise) noexcept;
    void scaleAboutA(double factor) noexcept;

    Corners body_{};
};

} // namespace Tetrafor
