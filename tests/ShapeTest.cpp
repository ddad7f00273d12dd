// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Shape.h"
#include "FloatBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tetrafor {
namespace {

using Testing::sameBits;
using Corners = Shape::Corners;

// The expected corners below were worked out apart from this code, from the
// formulas (float differences, double products and sums in the written order,
// one rounding to float), and are written as hex floats so that every bit is
// pinned. The decimal comments are for the reader.
const Corners kSquare{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};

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

struct StepCase {
    std::string name;
    std::vector<Step> steps;
    Corners expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepsFromTheSquare : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepsFromTheSquare, GiveExactlyTheseCorners)
{
    Shape shape = shapeWith(kSquare);
    for (Step step : GetParam().steps)
        shape.apply(step);
    EXPECT_TRUE(sameBits(shape.corners(), GetParam().expected));
}

// clang-format off
const StepCase kStepCases[] = {
    {"moveLeft", {Step::MoveLeft}, {{{97, 100}, {197, 100}, {197, 200}, {97, 200}}}},
    {"moveRight", {Step::MoveRight}, {{{103, 100}, {203, 100}, {203, 200}, {103, 200}}}},
    {"moveUp", {Step::MoveUp}, {{{100, 97}, {200, 97}, {200, 197}, {100, 197}}}},
    {"moveDown", {Step::MoveDown}, {{{100, 103}, {200, 103}, {200, 203}, {100, 203}}}},
    // B (195.1106, 130.8866), C (164.2240, 225.9971), D (69.1134, 195.1106)
    {"turnPlus", {Step::TurnPlus},
     {{{100, 100}, {0x1.86389cp+7f, 0x1.05c5eap+7f}, {0x1.4872b2p+7f, 0x1.c3fe88p+7f}, {0x1.14742cp+6f, 0x1.86389cp+7f}}}},
    // B (195.1106, 69.1134), C (225.9971, 164.2240), D (130.8866, 195.1106)
    {"turnMinus", {Step::TurnMinus},
     {{{100, 100}, {0x1.86389cp+7f, 0x1.14742cp+6f}, {0x1.c3fe88p+7f, 0x1.4872b2p+7f}, {0x1.05c5eap+7f, 0x1.86389cp+7f}}}},
    {"enlarge", {Step::Enlarge}, {{{100, 100}, {205, 100}, {205, 205}, {100, 205}}}},
    {"shrink", {Step::Shrink}, {{{100, 100}, {195, 100}, {195, 195}, {100, 195}}}},
    // The opposite turn restores B and D, but C only up to rounding: (200, 200.000015).
    {"turnPlusThenMinus", {Step::TurnPlus, Step::TurnMinus},
     {{{100, 100}, {200, 100}, {200, 0x1.900002p+7f}, {100, 200}}}},
    // 1.05 * 0.95 = 0.9975, in either order: 199.75, not 200.
    {"enlargeThenShrink", {Step::Enlarge, Step::Shrink}, {{{100, 100}, {199.75f, 100}, {199.75f, 199.75f}, {100, 199.75f}}}},
    {"shrinkThenEnlarge", {Step::Shrink, Step::Enlarge}, {{{100, 100}, {199.75f, 100}, {199.75f, 199.75f}, {100, 199.75f}}}},
    // Turning and scaling pivot on the moved A.
    {"moveRightThenTurnPlus", {Step::MoveRight, Step::TurnPlus},
     {{{103, 100}, {0x1.8c389cp+7f, 0x1.05c5eap+7f}, {0x1.4e72b2p+7f, 0x1.c3fe88p+7f}, {0x1.20742cp+6f, 0x1.86389cp+7f}}}},
    {"moveDownThenEnlarge", {Step::MoveDown, Step::Enlarge}, {{{100, 103}, {205, 103}, {205, 208}, {100, 208}}}},
    // Twenty turns are 6.28 rad, 0.0032 short of a full turn, plus the drift:
    // B (199.9995, 99.6815), C (200.3180, 199.6810), D (100.3185, 199.9995)
    {"twentyTurnsPlus", std::vector<Step>(20, Step::TurnPlus),
     {{{100, 100}, {0x1.8fffbep+7f, 0x1.8eb9d2p+6f}, {0x1.90a2d2p+7f, 0x1.8f5ca8p+7f}, {0x1.91462cp+6f, 0x1.8fffbcp+7f}}}},
    {"twentyTurnsMinus", std::vector<Step>(20, Step::TurnMinus),
     {{{100, 100}, {0x1.8fffbcp+7f, 0x1.91462cp+6f}, {0x1.8f5ca8p+7f, 0x1.90a2d2p+7f}, {0x1.8eb9d2p+6f, 0x1.8fffbep+7f}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Shape, StepsFromTheSquare, ::testing::ValuesIn(kStepCases), [](const auto& info) { return info.param.name; });

// One step on a corner B chosen to lie within a double rounding of a float
// rounding tie (A, C and D sit on the pivot and stay there): only the exact
// order of operations that the program promises gives these bits. Each row
// was found, and its result worked out, apart from this code (float
// differences, double products and sums in the written order, one rounding
// to float), as a case where one plausible rewrite of a step differs: the
// sums regrouped, scaling as p*f + a*(1 - f), the product rounded to float
// before the sum, the factors held as floats, or a fused multiply-add.
struct TieCase {
    const char* name;
    Step step;
    PointF a;
    PointF b;
    PointF expectedB;
};

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

class StepsNearRoundingTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(StepsNearRoundingTies, KeepTheWrittenOrderOfOperations)
{
    const TieCase& c = GetParam();
    Shape shape = shapeWith({c.a, c.b, c.a, c.a});
    shape.apply(c.step);
    EXPECT_TRUE(sameBits(shape.corners(), Corners{c.a, c.expectedB, c.a, c.a}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, StepsNearRoundingTies, ::testing::Values(
    TieCase{"turnPlusXSumsInOrder", Step::TurnPlus, {1, 0}, {0x1.0c0398p+0f, -0x1.e7e146p-30f}, {0x1.0b6d36p+0f, 0x1.daf8eep-7f}},
    TieCase{"turnPlusYSumsInOrder", Step::TurnPlus, {0, 1}, {0x1.75a888p-30f, 0x1.619266p+0f}, {-0x1.e22f74p-4f, 0x1.5ccd1ap+0f}},
    TieCase{"enlargeAboutANotAffine", Step::Enlarge, {-0x1.4fe704p+8f, 0}, {0x1.77d79ep+8f, 0}, {0x1.9b6dfp+8f, 0}},
    TieCase{"shrinkAboutANotAffine", Step::Shrink, {-0x1.91cdfap+4f, 0}, {0x1.a64892p+3f, 0}, {0x1.68fd26p+3f, 0}},
    TieCase{"enlargeXProductInDouble", Step::Enlarge, {-0x1.d2df38p+12f, 0}, {-0x1.2abdcp+12f, 0}, {-0x1.2255aep+12f, 0}},
    TieCase{"shrinkXProductInDouble", Step::Shrink, {0x1.7d3d86p+16f, 0}, {0x1.8c9062p+18f, 0}, {0x1.7d8054p+18f, 0}},
    TieCase{"enlargeYProductInDouble", Step::Enlarge, {0, -0x1.d2df38p+12f}, {0, -0x1.2abdcp+12f}, {0, -0x1.2255aep+12f}},
    TieCase{"shrinkYProductInDouble", Step::Shrink, {0, 0x1.7d3d86p+16f}, {0, 0x1.8c9062p+18f}, {0, 0x1.7d8054p+18f}},
    TieCase{"enlargeFactorInDouble", Step::Enlarge, {-0x1.8300a8p+7f, 0}, {-0x1.e01d44p+8f, 0}, {-0x1.ee71eap+8f, 0}},
    TieCase{"shrinkFactorInDouble", Step::Shrink, {-0x1.c5bf7p+15f, 0}, {0x1.fb620ap+14f, 0}, {0x1.b4a396p+14f, 0}},
    TieCase{"enlargeWithoutFusedMultiplyAdd", Step::Enlarge, {-0x1.51dd74p-1f, 0}, {0x1.f05e1ap-3f, 0}, {0x1.266124p-2f, 0}},
    TieCase{"shrinkWithoutFusedMultiplyAdd", Step::Shrink, {-0x1.ecb9fap-2f, 0}, {0x1.bf1354p-1f, 0}, {0x1.9c675p-1f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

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
