// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ControlTable.h"
#include "CoordinateEntry.h"
#include "ShortcutKeys.h"
#include "StepGoldens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

namespace Tetrafor {
namespace {

// Both front ends build the window from this table: a slip here would move,
// hide or rewire a control in both at once.
TEST(ControlTable, EveryControlLiesInTheClientAreaAndNoTwoOverlap)
{
    // Each pair of controls is compared from both sides, so one overlap shows up as two failures,
    // one under each control's name.
    for (const ControlSpec& c : kControls) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        // Right and bottom edges are exclusive, so a control may end exactly at the client area's
        // edge.
        EXPECT_LE(c.x + c.width, kClientWidth);
        EXPECT_LE(c.y + c.height, kClientHeight);
        for (const ControlSpec& other : kControls) {
            // Rows are told apart by address and not by content, so an accidental copy of a row is
            // still compared with its twin and fails as an overlap.
            if (&other == &c)
                continue;
            // Two rectangles are apart when one ends at or before the other's start on at least
            // one axis. Touching edges therefore pass. A_X ends at 608 + 88 = 696, before A_Y
            // starts at 728, so the two are apart although they share the same y.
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
        // insert() returns false in second when the value was already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        // An empty shortcut means that the control has none. Several rows may be so, and they must
        // not count as duplicates of each other.
        if (!c.shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(c.shortcut).second) << c.shortcut;
        }
        if (c.kind == ControlKind::CoordinateBox)
            boxes.push_back(c.name);
    }
    // With both end iterators given, std::equal also compares the lengths, so a box missing from
    // either list fails as surely as a wrong order. The order matters because setShapeFromTexts
    // takes its texts by position in kCoordinateBoxes.
    EXPECT_TRUE(std::equal(boxes.begin(), boxes.end(), kCoordinateBoxes.begin(), kCoordinateBoxes.end()));
    EXPECT_EQ(kControls.front().kind, ControlKind::Canvas); // first, and never a tab stop
}

// Every command has one button and, but for "kresli"'s drawing and the
// refill, one step; every step of the shape has its button. (The goldens
// list every step of Shape.h, which tests/goldens.py reads.)
TEST(ControlTable, EveryCommandHasOneButtonAndEveryStepOneCommand)
{
    std::set<Command> commands;
    std::set<Step> steps;
    for (const ControlSpec& c : kControls) {
        if (c.kind != ControlKind::Button) {
            // Boxes and the canvas carry no command; the rest of the loop is about buttons alone.
            EXPECT_EQ(c.command, Command::None) << c.name;
            continue;
        }
        // This stands before the skip below because a button without a command still needs words
        // that say what it does.
        EXPECT_NE(c.meaning, Text::None) << c.name;
        // Command::None may stand on more than one button, so it is kept out of the uniqueness
        // check.
        if (c.command == Command::None)
            continue;
        EXPECT_TRUE(commands.insert(c.command).second) << c.name;
        EXPECT_FALSE(c.shortcut.empty()) << c.name;
        // stepOf gives an empty optional for a command that is no step. For the others, a second
        // command that leads to the same step fails here.
        if (const auto step = stepOf(c.command)) {
            EXPECT_TRUE(steps.insert(*step).second) << c.name;
        }
    }
    // The loop above proves that no step has two buttons; this one proves that each step in the
    // goldens has at least one.
    for (const Goldens::OneStep& row : Goldens::kEachStep)
        EXPECT_TRUE(steps.count(row.step)) << "step " << static_cast<int>(row.step) << " has no button";
    // Draw and Refill have no step, so the goldens cannot reveal that their buttons are gone. They
    // are asked for by name.
    EXPECT_TRUE(commands.count(Command::Draw));
    EXPECT_TRUE(commands.count(Command::Refill));
    EXPECT_FALSE(stepOf(Command::Draw));
    EXPECT_FALSE(stepOf(Command::Refill));
}

// The window's own controls, where learners and their worksheets know them:
// new rows may come, these stay as they are.
TEST(ControlTable, KeepsTheWindowsOwnControls)
{
    // clang-format off
    const struct {
        std::string_view name;
        ControlKind kind;
        int x, y, width, height;
        std::string_view text, shortcut;
        Command command;
    } own[] = {
        {"pictureBox1", ControlKind::Canvas, 24, 16, 552, 528, "", "", Command::None},
        {"A_X", ControlKind::CoordinateBox, 608, 24, 88, 20, "100", "", Command::None},
        {"A_Y", ControlKind::CoordinateBox, 728, 24, 80, 20, "100", "", Command::None},
        {"B_X", ControlKind::CoordinateBox, 608, 64, 88, 20, "200", "", Command::None},
        {"B_Y", ControlKind::CoordinateBox, 728, 64, 80, 20, "100", "", Command::None},
        {"C_X", ControlKind::CoordinateBox, 608, 96, 88, 20, "200", "", Command::None},
        {"C_Y", ControlKind::CoordinateBox, 728, 96, 80, 20, "200", "", Command::None},
        {"D_X", ControlKind::CoordinateBox, 608, 128, 88, 20, "100", "", Command::None},
        {"D_Y", ControlKind::CoordinateBox, 728, 128, 80, 20, "200", "", Command::None},
        {"Kresli_B", ControlKind::Button, 608, 168, 96, 40, "kresli", "Alt+K", Command::Draw},
        {"button1", ControlKind::Button, 632, 280, 56, 40, "dolava", "Alt+Left", Command::MoveLeft},
        {"button2", ControlKind::Button, 728, 280, 56, 40, "doprava", "Alt+Right", Command::MoveRight},
        {"button3", ControlKind::Button, 672, 336, 64, 40, "dola", "Alt+Down", Command::MoveDown},
        {"button4", ControlKind::Button, 672, 232, 64, 40, "hore", "Alt+Up", Command::MoveUp},
        {"button5", ControlKind::Button, 600, 392, 48, 40, "+", "Alt+P", Command::TurnPlus},
        {"button6", ControlKind::Button, 688, 392, 48, 40, "-", "Alt+M", Command::TurnMinus},
        {"button7", ControlKind::Button, 608, 448, 64, 40, "zvacsi", "Alt+Z", Command::Enlarge},
        {"button8", ControlKind::Button, 704, 448, 64, 40, "zmensi", "Alt+N", Command::Shrink},
        {"button9", ControlKind::Button, 600, 512, 80, 40, "button9", "Alt+9", Command::Refill},
        {"button10", ControlKind::Button, 720, 512, 88, 48, "button10", "", Command::None},
    };
    // clang-format on
    std::optional<std::size_t> previous;
    for (const auto& o : own) {
        SCOPED_TRACE(o.name);
        // The assertion ends the whole test at the first missing row, since the index below may
        // only be read from an optional that holds one.
        const auto row = rowOf(o.name);
        ASSERT_TRUE(row);
        const ControlSpec& c = kControls[*row];
        EXPECT_EQ(c.kind, o.kind);
        EXPECT_EQ(c.x, o.x);
        EXPECT_EQ(c.y, o.y);
        EXPECT_EQ(c.width, o.width);
        EXPECT_EQ(c.height, o.height);
        EXPECT_EQ(c.text, o.text);
        EXPECT_EQ(c.shortcut, o.shortcut);
        EXPECT_EQ(c.command, o.command);
        // The large font belongs to the two sign buttons alone: it must be set for "+" and "-" and
        // unset for every other text in this list.
        EXPECT_EQ(c.largeFont, c.text == "+" || c.text == "-");
        // In this order among themselves, whatever comes between.
        if (previous) {
            // Only the relative order is fixed. A row put between A_Y and B_X shifts the later
            // indices and still passes, while swapping those two fails.
            EXPECT_GT(*row, *previous);
        }
        previous = row;
    }
    // The own controls reach x = 808 and y = 560 at most, so this size leaves a margin to the
    // right and below.
    EXPECT_EQ(kClientWidth, 832);
    EXPECT_EQ(kClientHeight, 614);
}

// On a phone the controls flow into the grid that each row names: every
// control has a cell inside the grid's columns, no two share one, the canvas
// has the top row to itself, and no row of the grid is left empty.
TEST(ControlTable, EveryControlHasItsOwnPlaceInTheNarrowGrid)
{
    // The occupied cells as (row, column). The set sorts by row first, which the search for empty
    // rows at the end relies on.
    std::set<std::pair<int, int>> taken;
    int lastRow = 0;
    for (const ControlSpec& c : kControls) {
        SCOPED_TRACE(c.name);
        // A span of 0 would occupy no cell, and the loop over the columns would pass without
        // checking anything.
        EXPECT_GT(c.narrow.span, 0) << "no place in the narrow layout";
        EXPECT_GE(c.narrow.row, 0);
        EXPECT_GE(c.narrow.column, 0);
        EXPECT_LE(c.narrow.column + c.narrow.span, kNarrowColumns);
        // A wide control claims every cell it covers: with column 1 and span 2 it takes columns 1
        // and 2 of its row, so a partial overlap is found too.
        for (int column = c.narrow.column; column < c.narrow.column + c.narrow.span; ++column)
            EXPECT_TRUE(taken.insert({c.narrow.row, column}).second) << "cell " << c.narrow.row << ", " << column;
        lastRow = std::max(lastRow, c.narrow.row);
        if (c.kind == ControlKind::Canvas) {
            EXPECT_EQ(c.narrow.row, 0);
            EXPECT_EQ(c.narrow.span, kNarrowColumns);
        } else {
            EXPECT_GT(c.narrow.row, 0);
        }
    }
    // lower_bound finds the first taken cell at or after the start of the row. If row 2 were empty
    // and row 3 in use, it would return a cell of row 3, whose first is not 2.
    for (int row = 0; row <= lastRow; ++row)
        EXPECT_TRUE(taken.lower_bound({row, 0}) != taken.end() && taken.lower_bound({row, 0})->first == row)
            << "grid row " << row << " is empty";
}

TEST(ControlTable, ShortcutsSplitIntoModifierAndKey)
{
    EXPECT_EQ(splitShortcut("Alt+Left").modifier, "Alt");
    EXPECT_EQ(splitShortcut("Alt+Left").key, "Left");
    // The split is at the last plus sign, so a modifier may itself be made of several keys.
    EXPECT_EQ(splitShortcut("Ctrl+Alt+9").modifier, "Ctrl+Alt");
    EXPECT_EQ(splitShortcut("Ctrl+Alt+9").key, "9");
    // Without a plus sign the whole text is the key.
    EXPECT_EQ(splitShortcut("K").key, "K");
    EXPECT_EQ(splitShortcut("").key, "");
    for (const ControlSpec& c : kControls) {
        if (!c.shortcut.empty()) {
            EXPECT_EQ(splitShortcut(c.shortcut).modifier, "Alt") << c.name;
        }
    }
}

TEST(ControlTable, BoxesAndRowsAreFoundByName)
{
    for (std::size_t i = 0; i < kCoordinateBoxes.size(); ++i) {
        // An empty optional never equals a number, so a name that is not found fails here as well.
        EXPECT_EQ(coordinateBoxIndex(kCoordinateBoxes[i]), i);
        const auto row = rowOf(kCoordinateBoxes[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(kControls[*row].kind, ControlKind::CoordinateBox);
    }
    // Names match exactly: neither another case nor a trailing space is forgiven, and a control
    // that is not a coordinate box has no box index.
    for (std::string_view name : {"", "A_x", "A_X ", "Kresli_B", "E_X"})
        EXPECT_FALSE(coordinateBoxIndex(name)) << name;
    EXPECT_FALSE(rowOf("noSuchControl"));
    EXPECT_EQ(rowOf("pictureBox1"), 0u);
}

} // namespace
} // namespace Tetrafor

namespace Tetrafor {
namespace {

// A key with Alt, as a platform reports it: what it types on the learner's
// layout, and the name of its place on a US keyboard.
struct AltKeyCase {
    std::string_view layout;
    std::string_view typed;
    std::string_view place;
    std::string_view runs; // the control's name, "say" for the shape in words, "" for nothing
};

constexpr AltKeyCase kAltKeyCases[] = {
    {"US", "k", "K", "Kresli_B"},
    {"US, with Shift", "K", "K", "Kresli_B"},
    {"Slovak: the key labelled Z", "z", "Y", "button7"},
    {"Slovak: the key labelled Y, at Z's place", "y", "Z", ""},
    {"Slovak: the key labelled 9 types í", "í", "9", "button9"},
    {"Slovak, with Shift", "9", "9", "button9"},
    {"Hungarian: ö at 0's place", "ö", "0", ""},
    {"Ukrainian: я at Z's place", "я", "Z", "button7"},
    {"Ukrainian: ц at W's place", "ц", "W", "say"},
    {"an arrow", "Left", "Left", "button1"},
    {"an arrow where the platform gives no place", "Down", "", "button3"},
    {"a letter where the platform gives no place", "p", "", "button5"},
    {"Dvorak: ; at Z's place is not Z", ";", "Z", ""},
    {"French: ç at 9's place", "ç", "9", "button9"},
    {"nothing typed, nothing known", "", "", ""},
    {"a key no shortcut has", "Q", "Q", ""},
};

TEST(ShortcutKeys, AKeyIsKnownByWhatItTypesElseByItsPlace)
{
    for (const AltKeyCase& c : kAltKeyCases) {
        SCOPED_TRACE(c.layout);
        const std::optional<KeyTarget> target = altKeyTarget(c.typed, c.place);
        if (c.runs.empty()) {
            EXPECT_FALSE(target);
        } else if (c.runs == "say") {
            ASSERT_TRUE(target);
            EXPECT_TRUE(target->sayShape);
        } else {
            ASSERT_TRUE(target);
            EXPECT_FALSE(target->sayShape);
            EXPECT_EQ(kControls[target->row].name, c.runs);
        }
    }
}

// X11's and Wayland's key codes are Linux's plus 8; these are the places
// that evdev gives the keys of the window's shortcuts.
TEST(ShortcutKeys, LinuxPlacesNameTheKeysOfAUsKeyboard)
{
    EXPECT_EQ(keyAtLinuxPlace(44), "Z");
    EXPECT_EQ(keyAtLinuxPlace(10), "9");
    EXPECT_EQ(keyAtLinuxPlace(11), "0");
    EXPECT_EQ(keyAtLinuxPlace(105), "Left");
    EXPECT_EQ(keyAtLinuxPlace(1), ""); // Escape
    EXPECT_EQ(keyAtLinuxPlace(-8), "");
    for (const ControlSpec& c : kControls) {
        if (c.shortcut.empty())
            continue;
        bool placed = false;
        for (int code = 0; code < 256; ++code)
            placed = placed || keyAtLinuxPlace(code) == splitShortcut(c.shortcut).key;
        EXPECT_TRUE(placed) << c.shortcut << " has no place on a Linux keyboard";
    }
}

} // namespace
} // namespace Tetrafor
