// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoreInterface.h"

#include "ControlTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Pixels are compared as whole 32-bit words. Both values read the same with their bytes reversed,
// so the comparisons hold in either byte order.
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kRed = 0xff0000ffu;

// The rows of the table of controls that the page runs, found by name.
int rowNamed(std::string_view name) { return static_cast<int>(Tetrafor::rowOf(name).value()); }
// Found by name, so a reordered table does not send these tests to the wrong command.
const int kKresliRow = rowNamed("Kresli_B");
const int kDoPravaRow = rowNamed("button2"); // "doprava": move right
const int kRefillRow = rowNamed("button9");
const int kNothingRow = rowNamed("button10");
const int kRows = static_cast<int>(Tetrafor::kControls.size());

// The page's way of handing texts over and running "kresli".
int kresli(const std::array<std::string, 8>& boxes, const std::string& minus = "-", const std::string& plus = "+")
{
    // Ten texts cross: the eight boxes in the order x then y from A to D, then the minus and the
    // plus sign. They lie end to end without separators, so the lengths alone tell where one stops
    // and the next begins.
    std::string all;
    std::int32_t* lengths = tetrafor_length_buffer();
    std::array<std::string, 10> texts;
    std::copy(boxes.begin(), boxes.end(), texts.begin());
    texts[8] = minus;
    texts[9] = plus;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Lengths count bytes, not characters: the sign U+2212 counts as 3 in UTF-8.
        lengths[i] = static_cast<std::int32_t>(texts[i].size());
        all += texts[i];
    }
    // The buffer is asked for only once the total size is known, since the copy below fills
    // exactly that many bytes.
    char* buffer = tetrafor_text_buffer(static_cast<int>(all.size()));
    // A copy by size carries a NUL inside a text across; a string copy would stop at it.
    std::memcpy(buffer, all.data(), all.size());
    return tetrafor_run(kKresliRow);
}

// Reading goes core to buffer to caller: the buffer holds the current corners only after
// tetrafor_read_corners(), so that call must come before the copy. The result is a copy that later
// commands leave alone.
std::array<float, 8> corners()
{
    tetrafor_read_corners();
    std::array<float, 8> out;
    std::memcpy(out.data(), tetrafor_corner_buffer(), sizeof out);
    return out;
}

// The opposite direction to corners(): the buffer is filled first, and tetrafor_write_corners()
// then hands it to the core.
void setCorners(const std::array<float, 8>& values)
{
    std::memcpy(tetrafor_corner_buffer(), values.data(), sizeof values);
    tetrafor_write_corners();
}

// The corners live in the core and outlast a test, so each test of this fixture starts by
// resetting them. The value 9 occurs nowhere in kStart, which lets a test tell an untouched
// coordinate from a newly written one.
class CoreInterface : public ::testing::Test {
protected:
    void SetUp() override { setCorners({9, 9, 9, 9, 9, 9, 9, 9}); }
};

// The square from (100, 100) to (200, 200), as the texts of the boxes: A top left, B top right, C
// bottom right, D bottom left.
const std::array<std::string, 8> kStart{"100", "100", "200", "100", "200", "200", "100", "200"};

// A box is numbered 2 * corner, plus 1 for y, so C_X is 4. The expected code is 0 for success,
// otherwise 4 * box + reason, with 1 for a text that is not a number and 2 for one out of range:
// C_X with "2x0" gives 17.
struct TextCase {
    const char* name;
    std::size_t box;
    std::string text;
    int code;
};

// The code names the first refused box and why; the corners before it are
// new, the others as they were.
TEST_F(CoreInterface, KresliReportsTheFirstRefusedBoxAndKeepsTheCornersAfterIt)
{
    // 2147483648 is one more than the largest 32-bit signed integer. The text with a NUL needs its
    // explicit length of 3, and its literal is split because "\00" would be read as a single octal
    // escape.
    const TextCase cases[] = {
        {"valid", 0, "100", 0},
        {"format in C_X", 4, "2x0", 4 * 4 + 1},
        {"range in A_Y", 1, "2147483648", 4 * 1 + 2},
        {"empty D_Y", 7, "", 4 * 7 + 1},
        {"NUL inside B_X", 2,
            std::string("2\0"
                        "0",
                3),
            4 * 2 + 1},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have replaced some or all corners, so each one starts again from
        // nines.
        SetUp();
        std::array<std::string, 8> texts = kStart;
        texts[c.box] = c.text;
        EXPECT_EQ(kresli(texts), c.code);
        const auto got = corners();
        const std::array<float, 8> start{100, 100, 200, 100, 200, 200, 100, 200};
        // A corner is taken whole or not at all, so the count is rounded down to the x of the
        // refused corner. With D_Y (7) refused, 7 / 2 * 2 = 6: D_X keeps its 9 although its own
        // text was valid.
        const std::size_t setUpTo = c.code == 0 ? 8 : (c.box / 2) * 2;
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], i < setUpTo ? start[i] : 9.0f) << "coordinate " << i;
    }
}

TEST_F(CoreInterface, TheLocalesSignsAreAcceptedBesideAscii)
{
    std::array<std::string, 8> texts = kStart;
    // One box uses the sign handed over as the locale's minus, the next the ASCII hyphen; both
    // must work in the same run.
    texts[0] = "\u221220";
    texts[1] = "-5";
    EXPECT_EQ(kresli(texts, "\u2212", "+"), 0);
    EXPECT_EQ(corners()[0], -20.0f);
    EXPECT_EQ(corners()[1], -5.0f);
}

TEST_F(CoreInterface, LengthsBeyondTheTextsAreRefusedWithoutReadingPastThem)
{
    std::int32_t* lengths = tetrafor_length_buffer();
    // Only 4 bytes are provided, while box 3 claims 1000.
    tetrafor_text_buffer(4);
    for (int i = 0; i < 10; ++i)
        lengths[i] = i == 3 ? 1000 : 0;
    // Box 0 is empty and would by itself give 4 * 0 + 1 = 1. The answer 3 shows that the lengths
    // are refused before any box is judged.
    EXPECT_EQ(tetrafor_run(kKresliRow), 3);
    EXPECT_EQ(corners()[0], 9.0f);
    // rfind with position 0 matches only at the start, so this checks the prefix of the report.
    EXPECT_EQ(std::string(tetrafor_report()).rfind("{\"title\":\"commandFailed\"", 0), 0u);
}

TEST_F(CoreInterface, RowsWithoutACommandAndRowsOutsideTheTableDoNothing)
{
    const auto before = corners();
    // Rows 0 and 1 are written as numbers, so the test relies on the table starting with two rows
    // that carry no command. kRows is the first index past the end.
    for (int row : {-1, 0, 1, kNothingRow, kRows, 1 << 30})
        EXPECT_EQ(tetrafor_run(row), -1) << row;
    EXPECT_EQ(corners(), before);
    // The same call with a real command returns 0 and moves x by 3, from 9 to 12, so the corners
    // above did not stay put merely because nothing could move them.
    EXPECT_EQ(tetrafor_run(kDoPravaRow), 0);
    EXPECT_EQ(corners()[0], 12.0f);
}

// The page hands a key over as what it types and its place, one after the
// other in the text buffer.
int shortcut(const std::string& typed, const std::string& place)
{
    // Here the two lengths go as arguments, not through the length buffer.
    char* buffer = tetrafor_text_buffer(static_cast<int>(typed.size() + place.size()));
    std::memcpy(buffer, (typed + place).data(), typed.size() + place.size());
    return tetrafor_shortcut(static_cast<int>(typed.size()), static_cast<int>(place.size()));
}

TEST(CoreInterfaceShortcut, AnswersWithTheRowOrTheShapeInWords)
{
    // An answer of 0 or more is a row, -2 asks for the shape in words and -1 means no shortcut. A
    // Czech layout types "í" on the 9 key, so here the place finds the row.
    EXPECT_EQ(shortcut("í", "9"), kRefillRow);
    EXPECT_EQ(shortcut("Right", "Right"), kDoPravaRow);
    EXPECT_EQ(shortcut("w", "W"), -2);
    EXPECT_EQ(shortcut("y", "Z"), -1);
    // Lengths that exceed the 2 bytes provided, or are negative, are answered like an unknown key.
    tetrafor_text_buffer(2);
    EXPECT_EQ(tetrafor_shortcut(1, 1000), -1);
    EXPECT_EQ(tetrafor_shortcut(-1, 1), -1);
}

// The bits the page follows: 1 say, 2 restart the release timer, 4 stop it.
TEST(CoreInterfaceHeldKey, AnswersInBitsAndRefusesOtherEvents)
{
    // The core remembers events between calls, so the order matters. Event 1 is said at once at
    // first, but after event 0 it only restarts the timer; event 2 then says what waited and stops
    // the timer (1 + 4 = 5). A second event 2 finds nothing waiting and gives 0.
    EXPECT_EQ(tetrafor_held_key(1), 1); // a click: said at once
    EXPECT_EQ(tetrafor_held_key(0), 2);
    EXPECT_EQ(tetrafor_held_key(1), 2); // held: it waits
    EXPECT_EQ(tetrafor_held_key(2), 1 + 4);
    EXPECT_EQ(tetrafor_held_key(2), 0);
    EXPECT_EQ(tetrafor_held_key(3), -1);
    EXPECT_EQ(tetrafor_held_key(-1), -1);
}

// The report names the box and quotes its text as typed; the page writes
// the sentence out.
TEST_F(CoreInterface, TheReportCrossesAsAMessage)
{
    std::array<std::string, 8> texts = kStart;
    // The text is the four characters 2, quote, x and backslash; the last three lines of the
    // expected JSON show the quote and the backslash escaped.
    texts[4] = "2\"x\\";
    EXPECT_EQ(kresli(texts), 4 * 4 + 1);
    EXPECT_EQ(std::string(tetrafor_report()),
        "{\"title\":\"coordinateNotAccepted\",\"details\":{\"text\":\"notAWholeNumber\",\"arguments\":["
        "{\"message\":{\"text\":\"theXOfCorner\",\"arguments\":[{\"verbatim\":\"C\"}]}},"
        "{\"quote\":\"2\\\"x\\\\\"}]},\"box\":4}");
    // A successful run empties the report, so an old refusal does not linger.
    EXPECT_EQ(kresli(kStart), 0);
    EXPECT_STREQ(tetrafor_report(), "");
}

TEST_F(CoreInterface, RenderingPaintsTheExercisesPictureAndOnlyWhatChanged)
{
    const int width = 552, height = 528;
    ASSERT_EQ(kresli(kStart), 0);
    const std::uint32_t* picture = tetrafor_render(width, height, 1.0);
    ASSERT_NE(picture, nullptr);
    // Reads the box anew on each call, as left, top, right, bottom; right and bottom are
    // exclusive.
    auto box = [] {
        const std::int32_t* b = tetrafor_box();
        return std::vector<std::int32_t>(b, b + 4);
    };
    EXPECT_EQ(box(), (std::vector<std::int32_t>{0, 0, width, height})); // the first render is whole
    int red = 0;
    int other = 0;
    for (int i = 0; i < width * height; ++i) {
        red += picture[i] == kRed ? 1 : 0;
        other += picture[i] != kRed && picture[i] != kWhite ? 1 : 0;
    }
    EXPECT_EQ(other, 0);
    // The right and bottom edges are not painted: columns 100 to 199 by rows 100 to 199.
    EXPECT_EQ(red, 100 * 100);

    // A move clears where the square was and fills where it is.
    ASSERT_EQ(tetrafor_run(kDoPravaRow), 0);
    picture = tetrafor_render(width, height, 1.0);
    // The union of the old square, columns 100 to 199, and the new one, 103 to 202. Column 101 is
    // therefore cleared and 202 is the last one filled.
    EXPECT_EQ(box(), (std::vector<std::int32_t>{100, 100, 203, 200}));
    EXPECT_EQ(picture[150 * width + 101], kWhite);
    EXPECT_EQ(picture[150 * width + 202], kRed);

    // Filling again over itself changes nothing.
    ASSERT_EQ(tetrafor_run(kRefillRow), 0);
    tetrafor_render(width, height, 1.0);
    // Four zeros stand for an empty box.
    EXPECT_EQ(box(), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST_F(CoreInterface, TheShapeInWordsCrossesAsAMessage)
{
    // A's x rounds to 0 and must be worded without a minus sign, yet it still lies left of the
    // canvas, so A is listed as outside together with B, whose x is 1e30. C and D at (0, 0) count
    // as inside.
    setCorners({-0.04f, 10.25f, 1e30f, 0, 0, 0, 0, 0});
    const std::string words = tetrafor_shape_in_words();
    EXPECT_EQ(
        words.rfind("{\"text\":\"shapeInWords\",\"arguments\":[{\"message\":{\"text\":\"cornerAt\",\"arguments\":["
                    "{\"verbatim\":\"A\"},{\"message\":{\"text\":\"none\",\"arguments\":[{\"units\":0,"
                    "\"digits\":0,\"grouped\":false}]}},",
            0),
        0u)
        << words;
    // 1e30 is worded as 1 times a power of ten instead of a long row of digits.
    EXPECT_NE(words.find("{\"text\":\"timesTenToThePower\",\"arguments\":[{\"message\":{\"text\":\"none\","
                         "\"arguments\":[{\"units\":1,\"digits\":0"),
        std::string::npos)
        << words;
    // Which corners are outside, and the size, end the sentence.
    EXPECT_NE(words.find("{\"message\":{\"text\":\"partlyOnTheCanvas\",\"arguments\":[{\"message\":{\"text\":"
                         "\"cornerPair\",\"arguments\":[{\"verbatim\":\"A\"},{\"verbatim\":\"B\"}]}}]}},"
                         "{\"message\":{\"text\":\"shapeSize\","),
        std::string::npos)
        << words;
}

TEST(CoreInterfaceControls, TheTableCrossesAsJson)
{
    const std::string json = tetrafor_controls();
    EXPECT_EQ(json.rfind("{\"width\":832,\"height\":614,\"maxLength\":256,\"narrowColumns\":6,\"context\":\"Tetrafor\","
                         "\"texts\":{",
                  0),
        0u);
    // Meanings cross as keys: button1 below names moveLeftMeaning, and this is the sentence stored
    // under it.
    EXPECT_NE(json.find("\"moveLeftMeaning\":\"Move 3 pixels left\""), std::string::npos);
    EXPECT_NE(json.find("{\"kind\":\"button\",\"name\":\"button1\",\"x\":632,\"y\":280,\"width\":56,\"height\":40,"
                        "\"text\":\"dolava\",\"largeFont\":false,\"command\":true,\"readsBoxes\":false,\"clears\":true,"
                        "\"shortcut\":\"Alt+Left\","
                        "\"key\":\"Left\",\"narrow\":[7,0,2],\"meaning\":\"moveLeftMeaning\",\"label\":{\"text\":"
                        "\"labelAndMeaning\",\"arguments\":[{\"verbatim\":"
                        "\"dolava\"},{\"message\":{\"text\":\"moveLeftMeaning\",\"arguments\":[]}}]},"
                        "\"description\":{\"text\":\"none\",\"arguments\":[{\"verbatim\":\"Alt+Left\"}]},"
                        "\"tooltip\":{\"text\":\"meaningWithShortcut\",\"arguments\":[{\"message\":{\"text\":"
                        "\"moveLeftMeaning\",\"arguments\":[]}},{\"verbatim\":\"Alt+Left\"}]}}"),
        std::string::npos)
        << json;
    // The key of the whole window that no control carries.
    EXPECT_NE(json.find("\"sayShape\":{\"shortcut\":\"Alt+W\",\"key\":\"W\",\"meaning\":\"sayShapeMeaning\"},"
                        "\"heldKeyReleaseMissedMs\":1500,"),
        std::string::npos);
    // A box's name, description and tooltip are the core's, as the window's
    // are; a button without a shortcut has neither description nor tooltip.
    EXPECT_NE(
        json.find(
            "\"meaning\":\"none\",\"box\":1,\"label\":{\"text\":\"yOfCorner\",\"arguments\":[{\"verbatim\":\"A\"}]},"
            "\"description\":{\"text\":\"boxUnit\",\"arguments\":[]},"
            "\"tooltip\":{\"text\":\"yBoxDescription\",\"arguments\":[{\"verbatim\":\"A\"}]}}"),
        std::string::npos)
        << json;
    EXPECT_NE(json.find("\"meaning\":\"nothingMeaning\",\"label\":{\"text\":\"labelAndMeaning\",\"arguments\":[{"
                        "\"verbatim\":\"button10\"},{\"message\":{\"text\":\"nothingMeaning\",\"arguments\":[]}}]},"
                        "\"description\":null,\"tooltip\":null}"),
        std::string::npos)
        << json;
    // The closing brace shows that the text was not cut short.
    EXPECT_EQ(json.back(), '}');
}

} // namespace
