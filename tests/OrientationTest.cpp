// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Orientation.h"

#include <gmpxx.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace Tetrafor {
namespace {

// The sign of (bx - ax)(py - ay) - (by - ay)(px - ax) in exact fractions.
int exactSign(double ax, double ay, double bx, double by, double px, double py)
{
    const mpq_class det = (mpq_class(bx) - ax) * (mpq_class(py) - ay) - (mpq_class(by) - ay) * (mpq_class(px) - ax);
    return sgn(det);
}

std::string hexCall(double ax, double ay, double bx, double by, double px, double py)
{
    char text[256];
    std::snprintf(text, sizeof text, "orientation(%a, %a, %a, %a, %a, %a)", ax, ay, bx, by, px, py);
    return text;
}

struct OrientationCase {
    const char* name;
    double ax, ay, bx, by, px, py;
};

void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }

class OrientationTable : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTable, HasTheSignOfTheExactDeterminant)
{
    const OrientationCase& c = GetParam();
    EXPECT_EQ(orientation(c.ax, c.ay, c.bx, c.by, c.px, c.py), exactSign(c.ax, c.ay, c.bx, c.by, c.px, c.py))
        << hexCall(c.ax, c.ay, c.bx, c.by, c.px, c.py);
}

constexpr double kFar = 0x1p100;

// Each determinant is tiny beside its products, so the rounded determinant
// has the wrong sign or none, and only the exact stage is right; the rows
// after the first few were found by the random test below, each the first
// case that one wrong version of the test got wrong.
// clang-format off
INSTANTIATE_TEST_SUITE_P(NearlyCollinear, OrientationTable, ::testing::Values(
    OrientationCase{"onTheDiagonal", 0, 0, 1, 1, 0.5, 0.5},
    OrientationCase{"detMinusOne", 0, 0, 0x1p30, 0x1p30 + 1, 1, 1},
    OrientationCase{"farLineThroughACentre", -kFar, -kFar, kFar, kFar, 0.5, 0.5},
    OrientationCase{"farLineJustLeft", -kFar, -kFar, kFar, kFar + 0x1p48, 0.5, 0.5},
    OrientationCase{"farLineJustRight", -kFar, -kFar, kFar, kFar - 0x1p48, 0.5, 0.5},
    OrientationCase{"denormalFloats", 0x1p-149, 0, 0, 0x1p-149, 0.5, 0.5},
    OrientationCase{"clearlyLeft", 0, 0, 10, 0, 3, 1},
    OrientationCase{"clearlyRight", 0, 0, 10, 0, 3, -1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Points on (or next to) lines between random floats of every magnitude,
// and pixel centres: the cases where a floating-point test goes wrong.
TEST(OrientationRandom, AgreesWithExactFractionsNearLines)
{
    std::mt19937_64 rng(20261216);
    auto coordinate = [&] {
        const float magnitude = std::pow(10.0f, std::uniform_real_distribution<float>(-40, 38)(rng));
        return static_cast<double>(std::bernoulli_distribution(0.5)(rng) ? magnitude : -magnitude);
    };
    for (int n = 0; n < 200000; ++n) {
        const double ax = coordinate(), ay = coordinate();
        double bx = coordinate(), by = coordinate();
        const double t = std::uniform_real_distribution<double>(-2, 3)(rng);
        double px = static_cast<float>(ax + t * (bx - ax));
        double py = static_cast<float>(ay + t * (by - ay));
        if (n % 3 == 0) { // a pixel centre near the canvas, on a line through it
            px = std::floor(std::uniform_real_distribution<double>(-10, 600)(rng)) + 0.5;
            py = std::floor(std::uniform_real_distribution<double>(-10, 600)(rng)) + 0.5;
            bx = static_cast<float>(px + (px - ax) * std::uniform_real_distribution<double>(0.5, 2)(rng));
            by = static_cast<float>(py + (py - ay) * std::uniform_real_distribution<double>(0.5, 2)(rng));
        }
        if (!std::isfinite(bx) || !std::isfinite(by) || !std::isfinite(px) || !std::isfinite(py))
            continue;
        ASSERT_EQ(orientation(ax, ay, bx, by, px, py), exactSign(ax, ay, bx, by, px, py))
            << "case " << n << ": " << hexCall(ax, ay, bx, by, px, py);
    }
}

} // namespace
} // namespace Tetrafor
