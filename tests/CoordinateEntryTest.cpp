// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoordinateEntry.h"
#include "FloatBits.h"

#include <gtest/gtest.h>

#include <string>

namespace Tetrafor {
namespace {

using Testing::sameBits;

// One text and what parsing it must give. The value is compared only for ParseStatus::Ok, so
// refused rows leave it out. The text is a std::string so that a row can hold a zero byte, as the
// one built with an explicit length of 2 does.
struct ParseCase {
    std::string text;
    ParseStatus status;
    std::int32_t value = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the text, with unprintable
// characters escaped, in place of the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class ParseCoordinate : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCoordinate, AcceptsExactlyTheWholeNumberFormat)
{
    const CoordinateParse parsed = parseCoordinate(GetParam().text);
    EXPECT_EQ(parsed.status, GetParam().status);
    // What value holds after a refusal is left open; callers have to look at the status first.
    if (GetParam().status == ParseStatus::Ok) {
        EXPECT_EQ(parsed.value, GetParam().value);
    }
}

// Short names for the rows below. Two spellings there are deliberate: the least value is written
// -2147483647 - 1 because the literal 2147483648 does not fit a 32-bit int before the minus
// applies, and some strings are split after a \x escape because it would swallow any hexadecimal
// digit that follows, such as the 5 after \xa0.
constexpr auto Ok = ParseStatus::Ok;
constexpr auto Format = ParseStatus::FormatError;
constexpr auto Range = ParseStatus::RangeError;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Accepted, ParseCoordinate, ::testing::Values(
    ParseCase{"100", Ok, 100},
    ParseCase{"0", Ok, 0},
    ParseCase{"-0", Ok, 0},
    ParseCase{"+7", Ok, 7},
    ParseCase{"-250", Ok, -250},
    ParseCase{"  42", Ok, 42},
    ParseCase{"42   ", Ok, 42},
    ParseCase{" \t\n\v\f\r-42\r\f\v\n\t ", Ok, -42},
    ParseCase{"000000000000000000000000000000000000000012", Ok, 12},
    ParseCase{"-0000000000000000000000000000002147483648", Ok, -2147483647 - 1},
    ParseCase{"2147483647", Ok, 2147483647},
    ParseCase{"+2147483647", Ok, 2147483647},
    ParseCase{"-2147483648", Ok, -2147483647 - 1},
    ParseCase{"16777217", Ok, 16777217},
    // Pasted from word processors and mathematics, in every locale:
    ParseCase{"\xc2\xa0" "5", Ok, 5},                            // no-break space
    ParseCase{"\xc2\xa0\xc2\xa0" "42" "\xc2\xa0 \t", Ok, 42},
    ParseCase{"\xe2\x88\x92" "12", Ok, -12},                    // U+2212 minus sign
    ParseCase{" \xe2\x88\x92" "2147483648\xc2\xa0", Ok, -2147483647 - 1}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refused, ParseCoordinate, ::testing::Values(
    ParseCase{"", Format},
    ParseCase{"   ", Format},
    ParseCase{" \t\r\n", Format},
    ParseCase{"-", Format},
    ParseCase{"+", Format},
    ParseCase{"12.5", Format},
    ParseCase{"12,5", Format},
    ParseCase{"1,000", Format},
    ParseCase{"1 000", Format},
    ParseCase{"1e3", Format},
    ParseCase{"0x10", Format},
    ParseCase{"- 5", Format},
    ParseCase{"+-5", Format},
    ParseCase{"--5", Format},
    ParseCase{"5-", Format},
    ParseCase{"$5", Format},
    ParseCase{"5%", Format},
    ParseCase{"abc", Format},
    ParseCase{std::string("5\0", 2), Format},
    ParseCase{"5\xc2\xa0" "5", Format},     // a no-break space is white space only around the number
    ParseCase{"\xe2\x88\x92" "\xc2\xa0" "5", Format}, // nor between the sign and the digits
    ParseCase{"\xe2\x88\x92", Format},
    ParseCase{"\xe2\x88\x92" "-5", Format},
    ParseCase{"\xe2\x80\xaf" "5", Format}, // the narrow no-break space is not
    ParseCase{"\xef\xbc\x95", Format},       // fullwidth digit five
    ParseCase{"\xd9\xa5", Format},           // Arabic-Indic digit five
    ParseCase{"99999999999999999999999x", Format}, // a format error wins over a range error
    ParseCase{"2147483648", Range},
    ParseCase{"+2147483648", Range},
    ParseCase{"-2147483649", Range},
    ParseCase{"-21474836480", Range}, // past 2^31 the magnitude must keep growing
    ParseCase{"21474836480", Range},
    ParseCase{"4294967296", Range},
    ParseCase{"9223372036854775808", Range},
    ParseCase{"  -99999999999999999999999999999999999999999  ", Range}));
// clang-format on

TEST(ParseCoordinateSigns, AcceptsTheLocaleSignsBesideAscii)
{
    // The first sign is the minus, the second the plus.
    const NumberSigns swedish{"\u2212", "+"};
    EXPECT_EQ(parseCoordinate("\u22125", swedish).value, -5);
    // The ASCII minus stays valid although this locale's own minus is another character.
    EXPECT_EQ(parseCoordinate("-5", swedish).value, -5);
    EXPECT_EQ(parseCoordinate("\u22125").value, -5) << "U+2212 in every locale";
    // Only one sign is taken; the second is then no digit, which makes it a format error.
    EXPECT_EQ(parseCoordinate("\u2212\u22125", swedish).status, ParseStatus::FormatError);
}

// Locales whose signs begin with an invisible direction mark, as Qt gives
// them: the sign is accepted with its mark and without it, never the mark
// alone, and ASCII always.
struct MarkedSignCase {
    // A label only: it is never passed to the parser. Its first two characters begin the test's
    // name, so they must be letters, digits or underscores; the running index after them, as in
    // "fa_0", keeps the names unique.
    const char* locale;
    // Minus, then plus. A sign may consist of a mark alone, and then that mark counts as the sign:
    // in the "marks only" rows U+200E before 5 gives -5.
    NumberSigns signs;
    const char* typed;
    ParseStatus status;
    // Compared only when the status is Ok; the refused rows hold 0 as a filler.
    std::int32_t value;
};

// The locale is printed too because the same typed text occurs under several. The text is wrapped
// in a std::string since GoogleTest would print a const char* with its address.
void PrintTo(const MarkedSignCase& c, std::ostream* os)
{
    *os << c.locale << " " << ::testing::PrintToString(std::string(c.typed));
}

class MarkedSigns : public ::testing::TestWithParam<MarkedSignCase> {};

TEST_P(MarkedSigns, AreAcceptedWithAndWithoutTheirMarks)
{
    const MarkedSignCase& c = GetParam();
    const CoordinateParse parsed = parseCoordinate(c.typed, c.signs);
    EXPECT_EQ(parsed.status, c.status);
    if (c.status == ParseStatus::Ok) {
        EXPECT_EQ(parsed.value, c.value);
    }
}

// The three sets differ in mark and minus: Persian has U+200E with U+2212, Egyptian U+061C with
// the ASCII hyphen, Hebrew U+200E with the hyphen. A mark from outside the locale's sign is
// refused, as U+200F is under kPersian.
const NumberSigns kPersian{"\u200E\u2212", "\u200E+"};
const NumberSigns kEgyptian{"\u061C-", "\u061C+"};
const NumberSigns kHebrew{"\u200E-", "\u200E+"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locales, MarkedSigns, ::testing::Values(
    MarkedSignCase{"fa_IR", kPersian, "\u200E\u22127", ParseStatus::Ok, -7},
    MarkedSignCase{"fa_IR", kPersian, "\u22127", ParseStatus::Ok, -7},
    MarkedSignCase{"fa_IR", kPersian, "-7", ParseStatus::Ok, -7},
    MarkedSignCase{"fa_IR", kPersian, "\u200E+7", ParseStatus::Ok, 7},
    MarkedSignCase{"fa_IR", kPersian, "\u200E7", ParseStatus::FormatError, 0},
    MarkedSignCase{"fa_IR", kPersian, "\u200F\u22127", ParseStatus::FormatError, 0},
    MarkedSignCase{"ar_EG", kEgyptian, "\u061C-12", ParseStatus::Ok, -12},
    MarkedSignCase{"ar_EG", kEgyptian, "-12", ParseStatus::Ok, -12},
    MarkedSignCase{"ar_EG", kEgyptian, "\u061C+12", ParseStatus::Ok, 12},
    MarkedSignCase{"ar_EG", kEgyptian, "\u061C12", ParseStatus::FormatError, 0},
    MarkedSignCase{"he_IL", kHebrew, "\u200E-2147483648", ParseStatus::Ok, -2147483647 - 1},
    MarkedSignCase{"he_IL", kHebrew, "-2147483648", ParseStatus::Ok, -2147483647 - 1},
    MarkedSignCase{"he_IL", kHebrew, "\u200E-2147483649", ParseStatus::RangeError, 0},
    MarkedSignCase{"he_IL", kHebrew, "\u200E\u200E-5", ParseStatus::FormatError, 0},
    MarkedSignCase{"marks only", NumberSigns{"\u200E", "\u061C"}, "5", ParseStatus::Ok, 5},
    MarkedSignCase{"marks only", NumberSigns{"\u200E", "\u061C"}, "\u200E5", ParseStatus::Ok, -5},
    // ASCII signs always count, whatever the locale's are; an empty sign
    // matches nothing.
    MarkedSignCase{"fullwidth plus", NumberSigns{"\u2212", "\uFF0B"}, "+7", ParseStatus::Ok, 7},
    MarkedSignCase{"fullwidth plus", NumberSigns{"\u2212", "\uFF0B"}, "\uFF0B7", ParseStatus::Ok, 7},
    MarkedSignCase{"empty signs", NumberSigns{"", ""}, "7", ParseStatus::Ok, 7},
    MarkedSignCase{"empty signs", NumberSigns{"", ""}, "-7", ParseStatus::Ok, -7},
    MarkedSignCase{"empty signs", NumberSigns{"", ""}, "+7", ParseStatus::Ok, 7}),
    [](const auto& info) { return std::string(info.param.locale).substr(0, 2) + "_" + std::to_string(info.index); });
// clang-format on

// The shape that each test starts from, so that "kept its old value" is
// visible in every corner.
const Shape::Corners kOld{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}};
// The texts in reading order, x before y for each corner: text i belongs to corner i / 2. Index 4,
// for instance, is the x of corner C.
const std::array<std::string, 8> kSquareTexts{"100", "100", "200", "100", "200", "200", "100", "200"};
const Shape::Corners kSquare{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};

// GoogleTest builds a new fixture for each test, so what one test does to the shape cannot reach
// the next.
class SetShapeFromTexts : public ::testing::Test {
protected:
    SetShapeFromTexts()
    {
        for (std::size_t i = 0; i < 4; ++i)
            shape.setCorner(i, kOld[i]);
    }
    Shape shape;
};

TEST_F(SetShapeFromTexts, ReadsTheStartingSquare)
{
    setShapeFromTexts(shape, kSquareTexts);
    // No corner of kOld equals its counterpart in kSquare, so a corner left unwritten would show.
    EXPECT_TRUE(sameBits(shape.corners(), kSquare));
}

TEST_F(SetShapeFromTexts, RoundsLargeValuesToNearestFloat)
{
    // From 2^24 = 16777216 on, a float cannot hold every whole number. 16777217 lies halfway
    // between 16777216 and 16777218 and goes to the one with the even mantissa, 16777216; 16777219
    // goes likewise to 16777220. 33554435 is nearest to 33554436, and 2147483647 becomes 2^31.
    setShapeFromTexts(
        shape, {"16777217", "16777219", "-2147483648", "2147483647", "33554435", "-33554435", "16777216", "0"});
    // Hexadecimal literals state the expected floats exactly: 0x1.000004p24 is 2^24 + 4, and
    // 0x1.000002p25 is 2^25 + 4.
    EXPECT_TRUE(sameBits(shape.corners(),
        Shape::Corners{
            {{0x1p24f, 0x1.000004p24f}, {-0x1p31f, 0x1p31f}, {0x1.000002p25f, -0x1.000002p25f}, {0x1p24f, 0}}}));
}

// A refused text in each box: the corners before its corner are new, its own
// corner and those after it keep their old values, and the error names the box.
class PartialUpdate : public SetShapeFromTexts, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PartialUpdate, KeepsTheFailingCornerAndThoseAfterIt)
{
    const std::size_t box = GetParam();
    std::array<std::string, 8> texts = kSquareTexts;
    texts[box] = "12.5";
    // The last box has no successor. For the others the next text would be a range error, so
    // reading ahead would show as a wrong box or a wrong reason below.
    if (box + 1 < texts.size())
        texts[box + 1] = "9999999999"; // never read: the first failure wins
    try {
        setShapeFromTexts(shape, texts);
        // Without this, a call that threw nothing would skip every check in the handler unnoticed.
        FAIL() << "no error for box " << kCoordinateBoxes[box];
    } catch (const CoordinateError& error) {
        EXPECT_EQ(error.box(), kCoordinateBoxes[box]);
        EXPECT_EQ(error.text(), "12.5");
        EXPECT_EQ(error.why(), ParseStatus::FormatError);
    }
    // A corner is written only when both its texts are good. For box 5, C_Y, the failing corner is
    // 2: A and B are new, while C keeps (5, 6) although its x text was valid.
    const std::size_t failingCorner = box / 2;
    for (std::size_t corner = 0; corner < 4; ++corner)
        EXPECT_TRUE(sameBits(shape.corners()[corner], corner < failingCorner ? kSquare[corner] : kOld[corner]))
            << "corner " << corner;
}

// The end of the range is excluded, so the parameters are 0 to 7, one for each box.
INSTANTIATE_TEST_SUITE_P(EachBox, PartialUpdate, ::testing::Range<std::size_t>(0, 8),
    [](const auto& info) { return std::string(kCoordinateBoxes[info.param]); });

TEST(CoordinateErrorMessage, SaysWhichBoxWhatTextAndWhy)
{
    // The refused text is quoted as typed, its leading space included, although white space around
    // a number is allowed.
    const CoordinateError format("C_X", " 12.5", ParseStatus::FormatError);
    EXPECT_STREQ(format.what(), "The box C_X (x of corner C) holds \" 12.5\", which is not a whole number.");
    const CoordinateError range("D_Y", "3000000000", ParseStatus::RangeError);
    // The message shows the least value with U+2212, not with the ASCII hyphen.
    EXPECT_STREQ(range.what(),
        "The box D_Y (y of corner D) holds \"3000000000\", which is outside \u22122147483648 \u2026 2147483647.");
}

TEST(CoordinateErrorMessage, RangeErrorFromTheShape)
{
    // A new shape has all its corners at (0, 0), which the last check relies on.
    Shape shape;
    std::array<std::string, 8> texts = kSquareTexts;
    // Index 3 is B_Y, and the value is one below the least that is accepted.
    texts[3] = "-2147483649";
    try {
        setShapeFromTexts(shape, texts);
        FAIL();
    } catch (const CoordinateError& error) {
        EXPECT_EQ(error.box(), "B_Y");
        EXPECT_EQ(error.why(), ParseStatus::RangeError);
    }
    // A range error stops the update just as a format error does: A is written, and B stays at
    // zero although its x text, "200", was good.
    EXPECT_TRUE(sameBits(shape.corners(), Shape::Corners{{{100, 100}, {0, 0}, {0, 0}, {0, 0}}}));
}

} // namespace
} // namespace Tetrafor
