// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Exercise.h"
#include "FloatBits.h"
#include "Raster.h"
#include "StepGoldens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace Tetrafor {
namespace {

using Testing::sameBits;
using Corners = Shape::Corners;

constexpr float kInf = std::numeric_limits<float>::infinity();
const BoxTexts kStartingTexts{"100", "100", "200", "100", "200", "200", "100", "200"};

// A message written out in English with plain numbers, enough to read what
// it says; the front ends' own writing is tested with them.
std::string plain(const Message& message)
{
    std::string pattern(sourceOf(message.text));
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            const Argument& a = message.arguments.at(n);
            switch (a.kind) {
            case Argument::Kind::Verbatim: out += a.text; break;
            case Argument::Kind::Quote: out += '"' + a.text + '"'; break;
            case Argument::Kind::Message: out += plain(a.message.front()); break;
            case Argument::Kind::Number: {
                char number[64];
                std::snprintf(number, sizeof number, "%.*f", a.number.fractionDigits, a.number.value);
                out += number;
                break;
            }
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The exercise after "kresli" on the starting texts.
class ExerciseFromTheSquare : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(exercise.run(Command::Draw, kStartingTexts).report); }
    Exercise exercise;
};

// Each button of the table runs its command from its row alone: clear, its
// step, fill (the refill only fills; a button without a command does nothing
// at all). The step's corners are the goldens', worked out apart from Shape.
TEST_F(ExerciseFromTheSquare, EachRowRunsItsCommand)
{
    for (const ControlSpec& spec : kControls) {
        if (spec.kind != ControlKind::Button)
            continue;
        SCOPED_TRACE(spec.name);
        Exercise e;
        ASSERT_FALSE(e.run(Command::Draw, kStartingTexts).report);
        const std::uint64_t clears = e.picture().clears;
        const Outcome outcome = e.run(spec.command, kStartingTexts);
        EXPECT_EQ(outcome.ran, spec.command != Command::None);
        EXPECT_FALSE(outcome.report);
        const auto step = stepOf(spec.command);
        const Corners& expected = step ? Goldens::afterOneStep(*step) : Goldens::kSquare;
        EXPECT_TRUE(sameBits(e.shape().corners(), expected));
        const bool clears_ = spec.command != Command::Refill && spec.command != Command::None;
        EXPECT_EQ(e.picture().clears, clears + (clears_ ? 1 : 0));
        EXPECT_TRUE(e.picture().cleared);
        ASSERT_EQ(e.picture().fills.size(), 1u) << "the refill keeps a shape it already shows once";
        EXPECT_TRUE(sameBits(e.picture().fills.front(), expected));
    }
}

TEST(Exercise, BeforeTheFirstDrawTheRefillFillsOverTheWindowsOwnBackground)
{
    Exercise e;
    EXPECT_TRUE(e.run(Command::Refill).ran);
    EXPECT_FALSE(e.picture().cleared);
    ASSERT_EQ(e.picture().fills.size(), 1u);
    EXPECT_TRUE(sameBits(e.picture().fills.front(), Corners{}));
}

// The first refused text stops "kresli" after the clear: the corners before
// it are new, the rest as they were, nothing is filled, and the report names
// the box and quotes the text as typed.
TEST_F(ExerciseFromTheSquare, ARefusedTextStopsKresliAfterTheClear)
{
    ASSERT_FALSE(exercise.run(Command::MoveRight).report);
    BoxTexts texts{"10", "20", "30", "40", "5 0", "60", "70", "80"};
    const Outcome outcome = exercise.run(Command::Draw, texts);
    ASSERT_TRUE(outcome.report);
    EXPECT_EQ(outcome.report->title, Text::CoordinateNotAccepted);
    EXPECT_EQ(outcome.report->box, std::optional<std::size_t>(4));
    EXPECT_EQ(
        plain(outcome.report->details), "The box for the x of corner C holds \"5 0\", which is not a whole number.");
    const Corners& moved = Goldens::fromTheSquare("moveRight");
    EXPECT_TRUE(sameBits(exercise.shape().corners(), Corners{{{10, 20}, {30, 40}, moved[2], moved[3]}}));
    EXPECT_TRUE(exercise.picture().cleared);
    EXPECT_TRUE(exercise.picture().fills.empty());

    texts[4] = "-2147483649";
    EXPECT_EQ(plain(exercise.run(Command::Draw, texts).report->details),
        "The box for the x of corner C holds \"-2147483649\", which is outside \u22122147483648 \u2026 2147483647.");
}

// What the canvas shows, said: nothing before the first command (not corners
// at 0, 0, where the boxes hold others); after a refused "kresli" that the
// canvas was cleared and nothing is drawn, with the corners as they now are
// (never "wholly on the canvas" over a white canvas); the shape once a
// command fills it again.
TEST(Exercise, TheCanvasInWordsSaysWhenNothingIsDrawn)
{
    Exercise e;
    EXPECT_EQ(plain(e.canvasInWords()), "Nothing is drawn yet.");
    ASSERT_FALSE(e.run(Command::Draw, kStartingTexts).report);
    EXPECT_EQ(plain(e.canvasInWords()), plain(e.shapeInWords()));
    EXPECT_EQ(plain(e.canvasInWords()),
        "Wholly on the canvas. A at 100, 100, B at 200, 100, C at 200, 200, D at 100, 200. "
        "Width 100, height 100.");

    BoxTexts texts = kStartingTexts;
    texts[0] = "300";
    texts[3] = "abc";
    ASSERT_TRUE(e.run(Command::Draw, texts).report);
    EXPECT_EQ(plain(e.canvasInWords()),
        "The canvas was cleared and nothing is drawn. A took the new values. The corners are now A at 300, 100, B at "
        "200, 100, C at 200, 200, "
        "D at 100, 200.");

    ASSERT_FALSE(e.run(Command::Refill).report);
    EXPECT_EQ(plain(e.canvasInWords()),
        "Wholly on the canvas. A at 300, 100, B at 200, 100, C at 200, 200, D at 100, 200. "
        "Width 200, height 100.");
}

// After a refused box, which corners the command set: those before the
// refused box's corner, whichever of its two boxes was refused.
TEST(Exercise, ARefusedDrawSaysWhichCornersTookTheNewValues)
{
    const struct {
        std::size_t refused;
        const char* taken;
    } cases[] = {
        {0, "No corner took new values."},
        {1, "No corner took new values."},
        {2, "A took the new values."},
        {5, "A and B took the new values."},
        {7, "A, B and C took the new values."},
    };
    for (const auto& c : cases) {
        Exercise e;
        BoxTexts texts = {"1", "2", "3", "4", "5", "6", "7", "8"};
        texts[c.refused] = "x";
        ASSERT_TRUE(e.run(Command::Draw, texts).report);
        const std::string said = plain(e.canvasInWords());
        EXPECT_EQ(
            said.find(std::string("The canvas was cleared and nothing is drawn. ") + c.taken + " The corners"), 0u)
            << said;
    }
}

TEST(Exercise, APasteTooLongIsReportedWithTheBound)
{
    const Report report = refusedPasteReport(7, 300);
    EXPECT_EQ(report.title, Text::TextNotPasted);
    EXPECT_EQ(report.box, std::optional<std::size_t>(7));
    EXPECT_EQ(plain(report.details),
        "The box for the y of corner D takes at most 256 characters; with the pasted text it would hold 300.");
}

// --- The shape in words --------------------------------------------------

struct WordsCase {
    const char* name;
    Corners corners;
    const char* said;
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class ShapeInWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ShapeInWords, SaysTheCornersAndWhereTheShapeLies)
{
    Exercise e;
    for (std::size_t i = 0; i < 4; ++i)
        e.shape().setCorner(i, GetParam().corners[i]);
    EXPECT_EQ(plain(e.shapeInWords()), GetParam().said);
}

// The canvas is 552 wide and 528 high: shapes near its right and bottom edges
// tell the two apart.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Canvas, ShapeInWords, ::testing::Values(
    WordsCase{"start", {}, "Not on the canvas. A at 0, 0, B at 0, 0, C at 0, 0, D at 0, 0. Width 0, height 0."},
    WordsCase{"turnedSquare", Goldens::fromTheSquare("turnPlus"),
              "Wholly on the canvas. A at 100, 100, B at 195 point 1, 130 point 9, C at 164 point 2, 226, D at 69 point 1, 195 point 1. "
              "Width 126, height 126."},
    WordsCase{"nearTheRightEdgeAboveTheBottom", {{{540, 100}, {552, 100}, {552, 200}, {540, 200}}},
              "Wholly on the canvas. A at 540, 100, B at 552, 100, C at 552, 200, D at 540, 200. Width 12, height 100."},
    WordsCase{"pastTheBottomEdgeWithinTheWidth", {{{100, 530}, {200, 530}, {200, 540}, {100, 540}}},
              "Not on the canvas. A at 100, 530, B at 200, 530, C at 200, 540, D at 100, 540. Width 100, height 10."},
    WordsCase{"acrossTheBottomEdge", {{{100, 520}, {200, 520}, {200, 540}, {100, 540}}},
              "Partly on the canvas, C and D outside. A at 100, 520, B at 200, 520, C at 200, 540, "
              "D at 100, 540. Width 100, height 20."},
    WordsCase{"oneCornerOutside", {{{500, 100}, {600, 100}, {550, 200}, {500, 200}}},
              "Partly on the canvas, B outside. A at 500, 100, B at 600, 100, C at 550, 200, "
              "D at 500, 200. Width 100, height 100."},
    WordsCase{"threeCornersOutside", {{{100, 100}, {-10, 100}, {-10, -10.5f}, {100, -10.5f}}},
              "Partly on the canvas, only A inside. A at 100, 100, B at -10, 100, "
              "C at -10, -10 point 5, D at 100, -10 point 5. Width 110, height 110 point 5."},
    WordsCase{"theBottomRightCorner", {{{540, 516}, {552, 516}, {552, 528}, {540, 528}}},
              "Wholly on the canvas. A at 540, 516, B at 552, 516, C at 552, 528, D at 540, 528. Width 12, height 12."},
    WordsCase{"justPastTheRightEdge", {{{552.5f, 100}, {560, 100}, {560, 200}, {552.5f, 200}}},
              "Not on the canvas. A at 552 point 5, 100, B at 560, 100, C at 560, 200, D at 552 point 5, 200. Width 7 point 5, height 100."},
    WordsCase{"tenthsNeverMinusZero", {{{-0.04f, 0.05f}, {-0.06f, 999999.94f}, {1e6f, -1.234e30f}, {9.996e10f, 0}}},
              "Not on the canvas. A at 0, 0 point 1, B at minus 0 point 1, 999999 point 9, "
              "C at 1 times 10 to the power of 6, -1 point 2 times 10 to the power of 30, D at 1 times 10 to the power of 11, 0. "
              "Width 1 times 10 to the power of 11, height 1 point 2 times 10 to the power of 30."},
    // A power of ten is said as one times itself, not as ten times the one below.
    WordsCase{"powersOfTenAtTheirBoundaries", {{{1e7f, -1e7f}, {1e8f, -1}, {1.5e7f, -2}, {0, -3}}},
              "Not on the canvas. A at 1 times 10 to the power of 7, -1 times 10 to the power of 7, "
              "B at 1 times 10 to the power of 8, -1, C at 1 point 5 times 10 to the power of 7, -2, D at 0, -3. "
              "Width 1 times 10 to the power of 8, height 1 times 10 to the power of 7."},
    WordsCase{"infinityAndNaN", {{{kInf, -kInf}, {std::nanf(""), 0}, {0, 0}, {0, 0}}},
              "Not on the canvas. A at infinity, minus infinity, B at undefined, 0, C at 0, 0, D at 0, 0. "
              "Width undefined, height infinity."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Scaling pivots on A: with A at infinity, every other corner's x becomes
// inf - inf, NaN, which fills nothing and is said, and nothing traps.
TEST(Exercise, ScalingAboutAnInfiniteCornerA)
{
    for (Command command : {Command::Enlarge, Command::Shrink}) {
        Exercise e;
        e.shape().setCorner(0, {kInf, 10});
        e.shape().setCorner(1, {1, 20});
        e.shape().setCorner(2, {2, 30});
        e.shape().setCorner(3, {-kInf, 40});
        EXPECT_FALSE(e.run(command).report);
        const Corners& c = e.shape().corners();
        EXPECT_TRUE(sameBits(c[0], {kInf, 10}));
        const double k = command == Command::Enlarge ? 1.05 : 0.95;
        for (std::size_t i = 1; i < 4; ++i) {
            EXPECT_TRUE(std::isnan(c[i].X)) << i;
            EXPECT_TRUE(
                sameBits(PointF{0, c[i].Y}, PointF{0, static_cast<float>(10.0 * static_cast<double>(i) * k + 10.0)}))
                << i;
        }
        Raster raster({0, 1, 2});
        raster.update(e.picture(), 552, 528, 1.0);
        EXPECT_EQ(std::count(raster.data(), raster.data() + 552 * 528, 2u), 0);
        EXPECT_EQ(plain(e.shapeInWords()).find("Not on the canvas. A at infinity, 10, B at undefined, "), 0u)
            << plain(e.shapeInWords());
    }
}

// --- The raster ------------------------------------------------------------

// Painting only what changed must give the very pixels a fresh painting of
// the whole picture gives, through random commands, refills, failed draws
// and changes of size and ratio, painted after some commands and not after
// others; and what changed lies inside the box told.
TEST(RasterRandom, IncrementalPaintingEqualsAFreshOneAndTellsWhatChanged)
{
    std::mt19937 random(20261214);
    std::vector<Command> commands; // every command of the table
    for (const ControlSpec& c : kControls) {
        if (c.command != Command::None)
            commands.push_back(c.command);
    }
    const double ratios[] = {1.0, 1.5, 2.0};
    Exercise exercise;
    Raster raster({0, 1, 2});
    double ratio = 1.0;
    std::vector<std::uint32_t> before;
    for (int i = 0; i < 400; ++i) {
        const Command command = commands[random() % std::size(commands)];
        BoxTexts texts = kStartingTexts;
        for (std::string& t : texts)
            t = std::to_string(static_cast<int>(random() % 700) - 50);
        if (random() % 8 == 0)
            texts[random() % 8] = "x";
        exercise.run(command, texts);
        // A front end paints when it is asked to, not after every command.
        if (random() % 3 == 0)
            continue;
        if (random() % 20 == 0)
            ratio = ratios[random() % std::size(ratios)];
        const int width = static_cast<int>(std::lround(552 * ratio));
        const int height = static_cast<int>(std::lround(528 * ratio));
        const bool sameCanvas = raster.width() == width && raster.height() == height;
        before.assign(raster.data(), raster.data() + static_cast<std::size_t>(raster.width()) * raster.height());
        const Raster::Box changed = raster.update(exercise.picture(), width, height, ratio);

        Raster fresh({0, 1, 2});
        fresh.update(exercise.picture(), width, height, ratio);
        ASSERT_TRUE(std::equal(raster.data(), raster.data() + width * height, fresh.data())) << "after command " << i;
        if (!sameCanvas)
            continue;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                const bool inside = x >= changed.left && x < changed.right && y >= changed.top && y < changed.bottom;
                if (before[at] != raster.data()[at] && !inside)
                    FAIL() << "pixel (" << x << ", " << y << ") changed outside the box told, after command " << i;
            }
        }
    }
}

} // namespace
} // namespace Tetrafor
