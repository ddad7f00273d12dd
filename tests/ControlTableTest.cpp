// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ControlTable.h"
#include "CoordinateEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace Tetrafor {
namespace {

// Both front ends build the window from this table: a slip here would move,
// hide or rewire a control in both at once.
TEST(ControlTable, EveryControlLiesInTheClientAreaAndNoTwoOverlap)
{
    for (const ControlSpec& c : kControls) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.width, kClientWidth);
        EXPECT_LE(c.y + c.height, kClientHeight);
        for (const ControlSpec& other : kControls) {
            if (&other == &c)
                continue;
            const bool apart = c.x + c.width <= other.x || other.x + other.width <= c.x || c.y + c.height <= other.y
                || other.y + other.height <= c.y;
            EXPECT_TRUE(apart) << "overlaps " << other.name;
        }
    }
}

TEST(ControlTable, NamesAndShortcutsAreUniqueAndTheBoxesComeInReadingOrder)
{
    std::set<std::string_view> names;
    std::set<std::string_view> shortcuts;
    std::vector<std::string_view> boxes;
    for (const ControlSpec& c : kControls) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        if (!c.shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(c.shortcut).second) << c.shortcut;
        }
        if (c.kind == ControlKind::CoordinateBox)
            boxes.push_back(c.name);
    }
    EXPECT_TRUE(std::equal(boxes.begin(), boxes.end(), kCoordinateBoxes.begin(), kCoordinateBoxes.end()));
    EXPECT_EQ(kControls.front().kind, ControlKind::Canvas); // first, and never a tab stop
}

// Every command but "button10"'s nothing has a button and a shortcut, and
// the eight steps each have their own button.
TEST(ControlTable, EveryCommandHasOneButtonAndEveryStepOneCommand)
{
    std::set<Command> commands;
    std::set<Step> steps;
    for (const ControlSpec& c : kControls) {
        if (c.kind != ControlKind::Button) {
            EXPECT_EQ(c.command, Command::None) << c.name;
            continue;
        }
        EXPECT_NE(c.meaning, Text::None) << c.name;
        if (c.command == Command::None)
            continue;
        EXPECT_TRUE(commands.insert(c.command).second) << c.name;
        EXPECT_FALSE(c.shortcut.empty()) << c.name;
        if (const auto step = stepOf(c.command)) {
            EXPECT_TRUE(steps.insert(*step).second) << c.name;
        }
    }
    EXPECT_EQ(commands.size(), 10u);
    EXPECT_EQ(steps.size(), 8u);
    EXPECT_FALSE(stepOf(Command::Draw));
    EXPECT_FALSE(stepOf(Command::Refill));
}

} // namespace
} // namespace Tetrafor
