// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Coverage.h"
#include "CoverageOracle.h"
#include "StepGoldens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Tetrafor {
namespace {

using Corners = Shape::Corners;
constexpr int kWidth = 552;
constexpr int kHeight = 528;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

std::vector<Span> fill(const Corners& corners, int width = kWidth, int height = kHeight, double ratio = 1.0)
{
    std::vector<Span> spans;
    filledSpans(corners, width, height, spans, ratio);
    return spans;
}

// The device ratios of common screens, as whole numbers of 64ths.
constexpr int kRatios64ths[] = {80, 96, 128, 192}; // 1.25, 1.5, 2, 3

std::size_t pixelCount(const std::vector<Span>& spans)
{
    std::size_t n = 0;
    for (const Span& s : spans)
        n += static_cast<std::size_t>(s.x1 - s.x0);
    return n;
}

// Hex floats, exactly as a table row takes them back: {{{0x1.9p+6f, ...}}}.
std::string describe(const Corners& c)
{
    std::string text = "{{";
    for (const PointF& p : c) {
        char corner[80];
        std::snprintf(corner, sizeof corner, "{%af, %af}", static_cast<double>(p.X), static_cast<double>(p.Y));
        text += (text.size() > 2 ? ", " : "") + std::string(corner);
    }
    return text + "}}";
}

::testing::AssertionResult matchesOracle(const Corners& corners, int ratio64ths = 64)
{
    const double ratio = ratio64ths / 64.0;
    const int width = static_cast<int>(std::lround(kWidth * ratio));
    const int height = static_cast<int>(std::lround(kHeight * ratio));
    const std::vector<Span> got = fill(corners, width, height, ratio);
    const std::vector<Span> want = Testing::oracleSpans(corners, width, height, ratio64ths);
    if (got == want)
        return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure() << "for " << describe(corners) << " at ratio " << ratio << ": "
                                                << got.size() << " spans, oracle " << want.size();
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (!(got[i] == want[i])) {
            return result << "; first difference: row " << got[i].y << " [" << got[i].x0 << ", " << got[i].x1
                          << ") vs row " << want[i].y << " [" << want[i].x0 << ", " << want[i].x1 << ")";
        }
    }
    return result;
}

Corners turned(Corners c, float degrees)
{
    // A square turned about its own centre, in double, then rounded to float.
    const double angle = degrees * 3.14159265358979323846 / 180.0;
    double cx = 0, cy = 0;
    for (const PointF& p : c) {
        cx += p.X / 4.0;
        cy += p.Y / 4.0;
    }
    for (PointF& p : c) {
        const double dx = p.X - cx, dy = p.Y - cy;
        p = {static_cast<float>(cx + dx * std::cos(angle) - dy * std::sin(angle)),
            static_cast<float>(cy + dx * std::sin(angle) + dy * std::cos(angle))};
    }
    return c;
}

Corners squareOfSide(float side, float cx = 276, float cy = 264)
{
    const float h = side / 2;
    return {{{cx - h, cy - h}, {cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}}};
}

TEST(Coverage, StartingSquareIsExactlyItsHundredRowsOfHundredPixels)
{
    const std::vector<Span> spans = fill({{{100, 100}, {200, 100}, {200, 200}, {100, 200}}});
    ASSERT_EQ(spans.size(), 100u);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(spans[j], (Span{100 + j, 100, 200}));
}

TEST(Coverage, CentreOnAnEdgeIsFilledOnTheLeftAndTopOnly)
{
    // Edges through pixel centres: x = 10.5 and 12.5, y = 20.5 and 22.5.
    const std::vector<Span> spans = fill({{{10.5f, 20.5f}, {12.5f, 20.5f}, {12.5f, 22.5f}, {10.5f, 22.5f}}});
    EXPECT_EQ(spans, (std::vector<Span>{{20, 10, 12}, {21, 10, 12}}));
}

// At ratio 2 the device centres lie at quarters of a canvas pixel: a square
// from 10.25 to 11.25 has its left and top edges through centres 20 and 40.
TEST(CoverageAtDeviceRatio, CentreOnAnEdgeIsFilledOnTheLeftAndTopOnly)
{
    const std::vector<Span> spans = fill(
        {{{10.25f, 20.25f}, {11.25f, 20.25f}, {11.25f, 21.25f}, {10.25f, 21.25f}}}, kWidth * 2, kHeight * 2, 2.0);
    EXPECT_EQ(spans, (std::vector<Span>{{40, 20, 22}, {41, 20, 22}}));
}

TEST(CoverageAtDeviceRatio, StartingSquareAtRatioTwoIsTwiceAsFineNotBlocky)
{
    const Corners square{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
    EXPECT_EQ(fill(square, kWidth * 2, kHeight * 2, 2.0).size(), 200u);
    // The turned square's edge steps by single device pixels: on some pair of
    // neighbouring device rows the left end moves by exactly one pixel,
    // which a canvas-pixel picture doubled could never show.
    const Corners& turnedPlus = Goldens::fromTheSquare("turnPlus");
    const std::vector<Span> spans = fill(turnedPlus, kWidth * 2, kHeight * 2, 2.0);
    bool oddStep = false;
    for (std::size_t k = 1; k < spans.size(); ++k)
        oddStep = oddStep || (spans[k].y == spans[k - 1].y + 1 && std::abs(spans[k].x0 - spans[k - 1].x0) % 2 == 1);
    EXPECT_TRUE(oddStep);
}

// Rectangles whose edges pass through device pixel centres at each ratio
// (found from the centres (i + 1/2)/r that floats hold exactly).
struct CentreEdgeCase {
    const char* name;
    int ratio64ths;
    Corners corners;
};

TEST(CoverageAtDeviceRatio, EdgesThroughDeviceCentresAgreeWithTheOracle)
{
    const CentreEdgeCase cases[] = {
        {"1.25: centres at 2, 6, 98, 102", 80, {{{2, 6}, {98, 6}, {98, 102}, {2, 102}}}},
        {"1.5: centres at odd numbers", 96, {{{1, 3}, {99, 3}, {99, 101}, {1, 101}}}},
        {"2: centres at odd quarters", 128, {{{10.25f, 20.25f}, {90.75f, 20.25f}, {90.75f, 60.75f}, {10.25f, 60.75f}}}},
        {"3: centres at odd sixths, halves among them", 192,
            {{{0.5f, 1.5f}, {100.5f, 1.5f}, {100.5f, 40.5f}, {0.5f, 40.5f}}}},
        {"any: slope 1 and 1/3 through the origin", 80, {{{0, 0}, {300, 300}, {100, 300}, {0, 0}}}},
        {"any: slope 1 and 1/3 through the origin", 96, {{{0, 0}, {300, 300}, {100, 300}, {0, 0}}}},
        {"any: slope 1 and 1/3 through the origin", 192, {{{0, 0}, {300, 300}, {100, 300}, {0, 0}}}},
    };
    for (const CentreEdgeCase& c : cases)
        EXPECT_TRUE(matchesOracle(c.corners, c.ratio64ths)) << c.name;
}

TEST(CoverageAtDeviceRatio, ReportedRatiosAreRoundedToSixtyFourths)
{
    const struct {
        double reported;
        double used;
    } cases[] = {
        {1.0, 1.0},
        {1.25, 1.25},
        {1.5, 1.5},
        {2.0, 2.0},
        {8.0, 8.0},
        {4.0 / 3, 85.0 / 64},
        {1.008, 65.0 / 64},
        {0.5, 0.5},
        {0.001, 1.0 / 64},
        {1000.0, 64.0},
        {0.0, 1.0},
        {-2.0, 1.0},
        {std::nan(""), 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deviceRatio(c.reported), c.used) << c.reported;
}

TEST(Coverage, BowTieFillsBothTriangles)
{
    // On row 110 (y = 110.5) the edges cross at x = 100, 110.5, 189.5 and 200.
    std::vector<Span> row110;
    for (const Span& s : fill({{{100, 100}, {200, 200}, {200, 100}, {100, 200}}})) {
        if (s.y == 110)
            row110.push_back(s);
    }
    EXPECT_EQ(row110, (std::vector<Span>{{110, 100, 110}, {110, 189, 200}}));
}

TEST(Coverage, NonFiniteOrDegenerateFillsNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Corners& c : {Corners{{{100, 100}, {kInf, 100}, {kInf, kInf}, {100, kInf}}},
             Corners{{{100, 100}, {200, 100}, {nan, 200}, {100, 200}}},
             Corners{{{-kInf, 0}, {200, 100}, {200, 200}, {100, 200}}}, Corners{},
             Corners{{{5, 5}, {300, 300}, {150, 150}, {5, 5}}},
             Corners{{{0, 100}, {600, 100}, {300, 100}, {10, 100}}}}) {
        EXPECT_TRUE(fill(c).empty()) << describe(c);
    }
}

TEST(CoveragePlacement, SaysWhetherTheShapeIsOnTheCanvas)
{
    const struct {
        const char* name;
        Corners corners;
        Placement expected;
    } cases[] = {
        {"startingSquare", {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}}, Placement::Wholly},
        {"touchingTheEdges", {{{0, 0}, {552, 0}, {552, 528}, {0, 528}}}, Placement::Wholly},
        {"overTheLeftEdge", {{{-50, 100}, {50, 100}, {50, 200}, {-50, 200}}}, Placement::Partly},
        {"coveringTheCanvas", {{{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}}},
            Placement::Partly},
        {"whollyBelow", {{{100, 600}, {200, 600}, {200, 700}, {100, 700}}}, Placement::NotAtAll},
        {"degenerateAtTheOrigin", {}, Placement::NotAtAll},
        {"atInfinity", {{{100, 100}, {kInf, 100}, {kInf, kInf}, {100, kInf}}}, Placement::NotAtAll},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement(c.corners, kWidth, kHeight), c.expected) << c.name;
}

TEST(Coverage, EmptyCanvasFillsNothing) { EXPECT_TRUE(fill(squareOfSide(100), 0, 0).empty()); }

// Shapes of every size against the exact oracle, turned and not: the sizes
// where a floating-point rasteriser starts to lie, and the largest float.
struct ShapeCase {
    std::string name;
    Corners corners;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class CoverageAgainstOracle : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CoverageAgainstOracle, Agrees) { EXPECT_TRUE(matchesOracle(GetParam().corners)); }

// The same shapes on high-DPI screens, where device pixel centres fall
// between the canvas's own.
TEST_P(CoverageAgainstOracle, AgreesAtDeviceRatios)
{
    for (int ratio : kRatios64ths)
        EXPECT_TRUE(matchesOracle(GetParam().corners, ratio));
}

std::vector<ShapeCase> shapeCases()
{
    std::vector<ShapeCase> cases{
        {"square", {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}}},
        {"squareTurnedPlus", Goldens::fromTheSquare("turnPlus")},
        {"squareMovedOffTheTopLeft", {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}}},
        {"partlyRightAndBelow", {{{500, 480}, {700, 480}, {700, 700}, {500, 700}}}},
        {"whollyLeft", {{{-300, 100}, {-200, 100}, {-200, 200}, {-300, 200}}}},
        {"whollyBelow", {{{100, 600}, {200, 600}, {200, 700}, {100, 700}}}},
        {"bowTie", {{{100, 100}, {200, 200}, {200, 100}, {100, 200}}}},
        {"thinSliver", {{{0, 0}, {551, 527.5f}, {551.25f, 527.5f}, {0.25f, 0}}}},
        {"centresOnSlantedEdges", {{{0.5f, 0.5f}, {100.5f, 50.5f}, {0.5f, 100.5f}, {0.5f, 0.5f}}}},
        {"halfPixelVertices", {{{10.5f, 10.5f}, {20.5f, 10.5f}, {15.5f, 30.5f}, {10.5f, 10.5f}}}},
        {"denormalCorners", {{{1e-45f, 1e-45f}, {300, 2e-45f}, {300, 300}, {-1e-45f, 300}}}},
    };
    for (float side : {1e4f, 1e17f, 1e30f, 3.4e38f}) {
        for (float degrees : {0.0f, 17.99f, 45.0f, 80.0f}) {
            std::string name = "side" + std::to_string(static_cast<int>(std::log10(side))) + "turned"
                + std::to_string(static_cast<int>(degrees));
            cases.push_back({name, turned(squareOfSide(side), degrees)});
        }
    }
    // Bow-ties and slivers whose corners are all far away but whose edges cut the canvas.
    cases.push_back({"hugeBowTie", {{{-1e30f, -1e30f}, {1e30f, 1e30f}, {1e30f, -1e30f}, {-1e30f, 1e30f}}}});
    cases.push_back({"maxBowTie", {{{-kMax, -kMax}, {kMax, kMax}, {kMax, -kMax}, {-kMax, kMax}}}});
    cases.push_back(
        {"farSliverThroughCanvas", {{{-1e20f, -3e19f}, {1e20f, 3.0000001e19f}, {1e20f, 3.1e19f}, {-1e20f, -2.9e19f}}}});
    cases.push_back({"farNeedle", {{{-3e38f, 264}, {3e38f, 264.5f}, {3e38f, 265}, {-3e38f, 264}}}});
    // Shapes from the random tests below, each the first that one wrong
    // version of the coverage or of its orientation test got wrong: a filter
    // bound too small, the expansion's sign taken from its smallest part, a
    // two-product without its error term, a crossing's error bound too
    // small, the right early-out a pixel early, the search replaced by one
    // step left.
    const std::vector<ShapeCase> mined{
        {"minedFilterBound",
            {{{0x1.a56434p+63f, 0x1.8c71dep-21f}, {0x1.bcp+6f, 0x1.84p+6f}, {-0x1.d7df8ap+55f, -0x1.0f3f2p+57f},
                {0x1.fp+7f, -0x1.73fae6p+5f}}}},
        {"minedExpansionSign",
            {{{-0x1.d0b24cp+1f, 0x1.38p+7f}, {-0x1.27bc6p+3f, 0x1.067036p-86f}, {0x1.274262p+85f, 0x1.57p+7f},
                {-0x1.59db62p+107f, -0x1.51a4c2p+60f}}}},
        {"minedTwoProduct",
            {{{0x1.f4p+7f, 0x1.ep+7f}, {-0x1.92908p+49f, 0x1.a81cf8p+46f}, {-0x1.faef6p+49f, -0x1.f44e06p+49f},
                {-0x1.3ac5d6p+47f, -0x1.ddf13ap+49f}}}},
        {"minedCrossingBound",
            {{{-0x1.73bdd6p-3f, 0x1.9ep+7f}, {-0x1.2157e4p-44f, 0x1.51p+7f}, {0x1.ccp+5f, 0x1.a8p+5f},
                {-0x1.eaaf6ep-1f, -0x1.2dae22p+74f}}}},
        {"minedRightEarlyOut",
            {{{0x1.3p+6f, 0x1.0ccp+8f}, {0x1.e1d98p-132f, -0x1.2761dap-81f}, {0x1.248p+8f, 0x1.e0d7c2p+32f},
                {0x1.15ep+9f, 0x1.28p+5f}}}},
        {"minedSearchStep",
            {{{0x1.f4p+7f, 0x1.ep+7f}, {-0x1.feeb86p+57f, 0x1.e7ac6p+57f}, {-0x1.325d88p+59f, -0x1.6c7b6p+56f},
                {-0x1.2c8e08p+58f, -0x1.273574p+58f}}}},
    };
    cases.insert(cases.end(), mined.begin(), mined.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CoverageAgainstOracle, ::testing::ValuesIn(shapeCases()), [](const auto& info) { return info.param.name; });

TEST(CoverageWideShapes, HugeTurnedSquareFillsTheWholeCanvas)
{
    EXPECT_EQ(pixelCount(fill(turned(squareOfSide(1e30f), 45))), std::size_t{kWidth} * kHeight);
}

// Random corners across every magnitude, with many on the pixel grid so that
// exact ties are common.
float randomCoordinate(std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> kind(0, 5);
    switch (kind(rng)) {
    case 0: return std::uniform_int_distribution<int>(-40, 600)(rng) / 2.0f;
    case 1:
        return std::uniform_int_distribution<int>(-100, 650)(rng)
            + std::uniform_int_distribution<int>(0, 3)(rng) / 4.0f;
    case 2: return std::uniform_real_distribution<float>(-50, 600)(rng);
    default: {
        const float magnitude = std::pow(10.0f, std::uniform_real_distribution<float>(-45, 38.5f)(rng));
        return std::bernoulli_distribution(0.5)(rng) ? magnitude : -magnitude;
    }
    }
}

TEST(CoverageRandom, AgreesWithTheOracleOnThousandsOfShapes)
{
    std::mt19937_64 rng(20261214);
    for (int n = 0; n < 3000; ++n) {
        Corners c;
        for (PointF& p : c)
            p = {randomCoordinate(rng), randomCoordinate(rng)};
        ASSERT_TRUE(matchesOracle(c)) << "shape " << n;
    }
}

TEST(CoverageRandom, AgreesWithTheOracleAtDeviceRatios)
{
    std::mt19937_64 rng(20261215);
    for (int ratio : kRatios64ths) {
        for (int n = 0; n < 300; ++n) {
            Corners c;
            for (PointF& p : c)
                p = {randomCoordinate(rng), randomCoordinate(rng)};
            ASSERT_TRUE(matchesOracle(c, ratio)) << "shape " << n;
        }
    }
}

// A learner pressing "zvacsi" (with a turn now and then) until the corners
// overflow: the picture is the shape at every size on the way.
TEST(CoverageRandom, LearnerEnlargingUntilOverflow)
{
    Shape shape;
    const Corners start{{{250, 240}, {300, 250}, {290, 320}, {240, 300}}};
    for (std::size_t i = 0; i < 4; ++i)
        shape.setCorner(i, start[i]);
    int presses = 0;
    bool finite = true;
    while (finite) {
        shape.apply(Step::Enlarge);
        if (++presses % 7 == 0)
            shape.apply(Step::TurnPlus);
        if (presses % 25 == 0) {
            ASSERT_TRUE(matchesOracle(shape.corners())) << "after " << presses << " presses";
        }
        for (const PointF& p : shape.corners())
            finite = finite && std::isfinite(p.X) && std::isfinite(p.Y);
    }
    EXPECT_GT(presses, 1500);
    EXPECT_TRUE(fill(shape.corners()).empty());
}

} // namespace
} // namespace Tetrafor
