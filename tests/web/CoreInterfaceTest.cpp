// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoreInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kRed = 0xff0000ffu;

// The page's way of handing texts over, and of reading the shape back.
int setFromTexts(const std::array<std::string, 8>& boxes, const std::string& minus = "-", const std::string& plus = "+")
{
    std::string all;
    std::int32_t* lengths = tetrafor_length_buffer();
    std::array<std::string, 10> texts;
    std::copy(boxes.begin(), boxes.end(), texts.begin());
    texts[8] = minus;
    texts[9] = plus;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lengths[i] = static_cast<std::int32_t>(texts[i].size());
        all += texts[i];
    }
    char* buffer = tetrafor_text_buffer(static_cast<int>(all.size()));
    std::memcpy(buffer, all.data(), all.size());
    return tetrafor_set_from_texts();
}

std::array<float, 8> corners()
{
    tetrafor_read_corners();
    std::array<float, 8> out;
    std::memcpy(out.data(), tetrafor_corner_buffer(), sizeof out);
    return out;
}

void setCorners(const std::array<float, 8>& values)
{
    std::memcpy(tetrafor_corner_buffer(), values.data(), sizeof values);
    tetrafor_write_corners();
}

class CoreInterface : public ::testing::Test {
protected:
    void SetUp() override { setCorners({9, 9, 9, 9, 9, 9, 9, 9}); }
};

const std::array<std::string, 8> kStart{"100", "100", "200", "100", "200", "200", "100", "200"};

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
        SetUp();
        std::array<std::string, 8> texts = kStart;
        texts[c.box] = c.text;
        EXPECT_EQ(setFromTexts(texts), c.code);
        const auto got = corners();
        const std::array<float, 8> start{100, 100, 200, 100, 200, 200, 100, 200};
        const std::size_t setUpTo = c.code == 0 ? 8 : (c.box / 2) * 2;
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], i < setUpTo ? start[i] : 9.0f) << "coordinate " << i;
    }
}

TEST_F(CoreInterface, TheLocalesSignsAreAcceptedBesideAscii)
{
    std::array<std::string, 8> texts = kStart;
    texts[0] = "\u221220";
    texts[1] = "-5";
    EXPECT_EQ(setFromTexts(texts, "\u2212", "+"), 0);
    EXPECT_EQ(corners()[0], -20.0f);
    EXPECT_EQ(corners()[1], -5.0f);
}

TEST_F(CoreInterface, LengthsBeyondTheTextsAreRefusedWithoutReadingPastThem)
{
    std::int32_t* lengths = tetrafor_length_buffer();
    tetrafor_text_buffer(4);
    for (int i = 0; i < 10; ++i)
        lengths[i] = i == 3 ? 1000 : 0;
    EXPECT_EQ(tetrafor_set_from_texts(), -1);
    EXPECT_EQ(corners()[0], 9.0f);
}

TEST_F(CoreInterface, AStepOutsideTheEightChangesNothing)
{
    const auto before = corners();
    tetrafor_apply(-1);
    tetrafor_apply(8);
    EXPECT_EQ(corners(), before);
    tetrafor_apply(1); // right
    EXPECT_EQ(corners()[0], 12.0f);
}

TEST_F(CoreInterface, PaintingFillsTheSpansAndReportsTheirBox)
{
    const int width = 552, height = 528;
    std::uint32_t* picture = tetrafor_picture(width, height, kWhite);
    ASSERT_NE(picture, nullptr);
    setCorners({100, 100, 200, 100, 200, 200, 100, 200});
    ASSERT_TRUE(tetrafor_paint(kRed, 1.0));
    const std::int32_t* box = tetrafor_box();
    EXPECT_EQ(std::vector<std::int32_t>(box, box + 4), (std::vector<std::int32_t>{100, 100, 200, 200}));
    int red = 0;
    int other = 0;
    for (int i = 0; i < width * height; ++i) {
        red += picture[i] == kRed ? 1 : 0;
        other += picture[i] != kRed && picture[i] != kWhite ? 1 : 0;
    }
    EXPECT_EQ(other, 0);
    EXPECT_EQ(red, 100 * 100);

    // A box reaching far past the picture is clamped to it.
    tetrafor_paint_box(-50, -50, 1 << 30, 150, kWhite);
    tetrafor_paint_box(300, 300, 200, 200, kRed); // empty
    red = 0;
    for (int i = 0; i < width * height; ++i)
        red += picture[i] == kRed ? 1 : 0;
    EXPECT_EQ(red, 100 * 50);
}

TEST_F(CoreInterface, NothingIsPaintedOutsideThePictureOrWithoutOne)
{
    std::uint32_t* picture = tetrafor_picture(10, 10, kWhite);
    setCorners({-100, -100, -50, -100, -50, -50, -100, -50});
    EXPECT_FALSE(tetrafor_paint(kRed, 1.0));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(picture[i], kWhite);
    tetrafor_picture(0, 0, kWhite);
    setCorners({0, 0, 500, 0, 500, 500, 0, 500});
    EXPECT_FALSE(tetrafor_paint(kRed, 2.0));
}

TEST(CoreInterfaceControls, TheTableCrossesAsJson)
{
    const std::string json = tetrafor_controls();
    EXPECT_EQ(
        json.rfind("{\"width\":832,\"height\":614,\"controls\":[{\"kind\":\"canvas\",\"name\":\"pictureBox1\"", 0), 0u);
    EXPECT_NE(
        json.find("{\"kind\":\"button\",\"name\":\"button1\",\"x\":632,\"y\":280,\"width\":56,\"height\":40,"
                  "\"text\":\"dolava\",\"largeFont\":false,\"step\":0,\"command\":\"step\",\"shortcut\":\"Alt+Left\","
                  "\"meaning\":\"Move 3 pixels left\"}"),
        std::string::npos);
    EXPECT_EQ(json.back(), '}');
}

} // namespace
