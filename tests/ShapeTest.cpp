// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Shape.h"
#include "FloatBits.h"
#include "StepGoldens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tetrafor {

// GoogleTest finds these beside the rows, and names a failing row.
namespace Goldens {
void PrintTo(const StepRow& row, std::ostream* os) { *os << row.name; }
void PrintTo(const TieRow& row, std::ostream* os) { *os << row.name; }
} // namespace Goldens

namespace {

using Testing::sameBits;
using Corners = Shape::Corners;

// The expected corners come from tests/StepGoldens.h, which tests/goldens.py
// works out apart from this code, from the formulas (float differences,
// double products and sums in the written order, one rounding to float).
using Goldens::kSquare;

Shape shapeWith(const Corners& corners)
{
    Shape shape;
    for (std::size_t i = 0; i < corners.size(); ++i)
        shape.setCorner(i, corners[i]);
    return shape;
}

Corners after(const Corners& start, std::initializer_list<Step> steps)
{
    Shape shape = shapeWith(start);
    for (Step step : steps)
        shape.apply(step);
    return shape.corners();
}

class StepsFromTheSquare : public ::testing::TestWithParam<Goldens::StepRow> {};

TEST_P(StepsFromTheSquare, GiveExactlyTheseCorners)
{
    Shape shape = shapeWith(kSquare);
    for (Step step : GetParam().steps)
        shape.apply(step);
    EXPECT_TRUE(sameBits(shape.corners(), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Shape, StepsFromTheSquare, ::testing::ValuesIn(Goldens::kFromTheSquare),
    [](const auto& info) { return std::string(info.param.name); });

// One step on a corner B chosen to lie within a double rounding of a float
// rounding tie (A, C and D sit on the pivot and stay there): only the exact
// order of operations that the program promises gives these bits. Each row
// (tests/goldens.py finds them and checks that they still do) is a case
// where one plausible rewrite of a step differs: the sums regrouped, scaling
// as p*f + a*(1 - f), the product rounded to float before the sum, the
// factors held as floats, or a fused multiply-add.
class StepsNearRoundingTies : public ::testing::TestWithParam<Goldens::TieRow> {};

TEST_P(StepsNearRoundingTies, KeepTheWrittenOrderOfOperations)
{
    const Goldens::TieRow& c = GetParam();
    Shape shape = shapeWith({c.a, c.b, c.a, c.a});
    shape.apply(c.step);
    EXPECT_TRUE(sameBits(shape.corners(), Corners{c.a, c.expectedB, c.a, c.a}));
}

INSTANTIATE_TEST_SUITE_P(Rows, StepsNearRoundingTies, ::testing::ValuesIn(Goldens::kTies),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeBeforeTheFirstDraw, StartsAtTheOriginAndOnlyMovesChangeIt)
{
    Shape shape;
    EXPECT_TRUE(sameBits(shape.corners(), Corners{}));
    for (Step step : {Step::TurnPlus, Step::TurnMinus, Step::Enlarge, Step::Shrink})
        shape.apply(step);
    EXPECT_TRUE(sameBits(shape.corners(), Corners{}));
    for (int i = 0; i < 4; ++i)
        shape.apply(Step::MoveRight);
    EXPECT_TRUE(sameBits(shape.corners(), Corners{{{12, 0}, {12, 0}, {12, 0}, {12, 0}}}));
}

TEST(ShapeSetCorner, StoresOneCornerAndRefusesAFifth)
{
    Shape shape;
    shape.setCorner(2, {-5.5f, 7});
    EXPECT_TRUE(sameBits(shape.corners(), Corners{{{0, 0}, {0, 0}, {-5.5f, 7}, {0, 0}}}));
    EXPECT_THROW(shape.setCorner(4, {1, 1}), std::out_of_range);
}

TEST(ShapeCornerOnA, StaysOnAUnderTurnsAndScaling)
{
    const Corners start{{{37, -12}, {37, -12}, {80, 5}, {37, -12}}};
    for (Step step : {Step::TurnPlus, Step::TurnMinus, Step::Enlarge, Step::Shrink}) {
        const Corners c = after(start, {step, step, step});
        EXPECT_TRUE(sameBits(c[0], start[0]));
        EXPECT_TRUE(sameBits(c[1], start[0]));
        EXPECT_TRUE(sameBits(c[3], start[0]));
    }
}

// A learner who keeps enlarging reaches the end of float: the far corners go
// to infinity after 1725 presses, a turn then makes NaN of inf - inf, and
// nothing traps or wraps on the way.
TEST(ShapeOverflow, FollowsIeeeToInfinityAndNaN)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    Shape shape = shapeWith(kSquare);
    for (int i = 0; i < 1724; ++i)
        shape.apply(Step::Enlarge);
    EXPECT_TRUE(std::isfinite(shape.corners()[2].X));
    shape.apply(Step::Enlarge);
    EXPECT_TRUE(sameBits(shape.corners(), Corners{{{100, 100}, {inf, 100}, {inf, inf}, {100, inf}}}));

    shape.apply(Step::TurnPlus);
    const Corners& c = shape.corners();
    EXPECT_TRUE(sameBits(c[0], {100, 100}));
    EXPECT_TRUE(sameBits(c[1], {inf, inf}));
    EXPECT_TRUE(std::isnan(c[2].X));
    EXPECT_EQ(c[2].Y, inf);
    EXPECT_TRUE(sameBits(c[3], {-inf, inf}));

    shape.apply(Step::MoveLeft);
    EXPECT_TRUE(sameBits(shape.corners()[0], {97, 100}));
    EXPECT_TRUE(std::isnan(shape.corners()[2].X));
}

} // namespace
} // namespace Tetrafor
