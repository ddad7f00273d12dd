// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Shape.h"

#include <cmath>
#include <limits>

namespace Tetrafor {

// Past the largest float a coordinate becomes infinite and then NaN, as IEEE
// 754 says; nothing here converts such a value to an integer.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {

constexpr float kMoveStep = 3.0f;
constexpr double kTurnAngle = 0.314;
constexpr double kEnlargeFactor = 1.05;
constexpr double kShrinkFactor = 0.95; // deliberately not 1 / 1.05

// The difference is taken in float, and only then widened: that rounding is
// part of the arithmetic the program promises.
double widenedDifference(float a, float b) noexcept
{
    const float difference = a - b;
    return static_cast<double>(difference);
}

} // namespace

void Shape::apply(Step step) noexcept
{
    switch (step) {
    case Step::MoveLeft: move(&PointF::X, -kMoveStep); break;
    case Step::MoveRight: move(&PointF::X, kMoveStep); break;
    case Step::MoveUp: move(&PointF::Y, -kMoveStep); break;
    case Step::MoveDown: move(&PointF::Y, kMoveStep); break;
    case Step::TurnPlus: turn(true); break;
    case Step::TurnMinus: turn(false); break;
    case Step::Enlarge: scaleAboutA(kEnlargeFactor); break;
    case Step::Shrink: scaleAboutA(kShrinkFactor); break;
    }
}

void Shape::setCorner(std::size_t index, PointF corner) { body_.at(index) = corner; }

void Shape::move(float PointF::*axis, float delta) noexcept
{
    for (PointF& p : body_)
        p.*axis = p.*axis + delta;
}

void Shape::turn(bool clockwise) noexcept
{
    static const double c = std::cos(kTurnAngle);
    static const double s = std::sin(kTurnAngle);
    const PointF a = body_[0];
    const double ax = a.X;
    const double ay = a.Y;
    for (std::size_t i = 1; i < body_.size(); ++i) {
        PointF& p = body_[i];
        const double dx = widenedDifference(p.X, a.X);
        const double dy = widenedDifference(p.Y, a.Y);
        double x = 0.0;
        double y = 0.0;
        if (clockwise) {
            x = (dx * c - dy * s) + ax;
            y = (dx * s + dy * c) + ay;
        } else {
            x = (dx * c + dy * s) + ax;
            y = ((-dx) * s + dy * c) + ay;
        }
        p = PointF{static_cast<float>(x), static_cast<float>(y)};
    }
}

void Shape::scaleAboutA(double factor) noexcept
{
    const PointF a = body_[0];
    for (std::size_t i = 1; i < body_.size(); ++i) {
        PointF& p = body_[i];
        const double x = widenedDifference(p.X, a.X) * factor + static_cast<double>(a.X);
        const double y = widenedDifference(p.Y, a.Y) * factor + static_cast<double>(a.Y);
        p = PointF{static_cast<float>(x), static_cast<float>(y)};
    }
}

} // namespace Tetrafor
