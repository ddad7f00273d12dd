// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Shape.h"
#include "Texts.h"

#include <array>
#include <optional>
#include <string_view>

namespace Tetrafor {

enum class ControlKind {
    Canvas,
    CoordinateBox,
    Button,
};

enum class Command {
    None,
    Draw, // clear, set the shape from the eight boxes, fill
    MoveLeft,
    MoveRight,
    MoveDown,
    MoveUp,
    TurnPlus,
    TurnMinus,
    Enlarge,
    Shrink,
    Refill, // fill again, without clearing
};

// On a screen narrower than the window (a phone) the controls flow into a
// grid of kNarrowColumns equal columns, the canvas above them: each row of
// the table names its grid row, first column and how many columns it spans.
// A span of 0 is no place at all, which the table's tests refuse.
inline constexpr int kNarrowColumns = 6;

struct NarrowPlace {
    int row = 0;
    int column = 0;
    int span = 0;
};

// One control of the window, which the desktop window and the page both
// build from this table: where it is, what it says, what it does.
struct ControlSpec {
    ControlKind kind;
    std::string_view name; // object name on the desktop, element id on the page
    int x, y, width, height;
    std::string_view text;  // the label; a box's first text
    bool largeFont = false; // "+" and "-": the larger font of their own
    Command command = Command::None;
    std::string_view shortcut = {}; // "Alt+K", as Qt's portable key text; works wherever the focus is
    Text meaning = Text::None;      // for screen readers and tooltips; boxes derive theirs
    NarrowPlace narrow;             // where it goes when the screen is narrower than the window
};

// In creation and tab order; the canvas is not a tab stop.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlSpec>({
    {.kind = ControlKind::Canvas, .name = "pictureBox1", .x = 24, .y = 16, .width = 552, .height = 528, .text = "", .narrow = {0, 0, 6}},
    {.kind = ControlKind::CoordinateBox, .name = "A_X", .x = 608, .y = 24, .width = 88, .height = 20, .text = "100", .narrow = {1, 0, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "A_Y", .x = 728, .y = 24, .width = 80, .height = 20, .text = "100", .narrow = {1, 3, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "B_X", .x = 608, .y = 64, .width = 88, .height = 20, .text = "200", .narrow = {2, 0, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "B_Y", .x = 728, .y = 64, .width = 80, .height = 20, .text = "100", .narrow = {2, 3, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "C_X", .x = 608, .y = 96, .width = 88, .height = 20, .text = "200", .narrow = {3, 0, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "C_Y", .x = 728, .y = 96, .width = 80, .height = 20, .text = "200", .narrow = {3, 3, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "D_X", .x = 608, .y = 128, .width = 88, .height = 20, .text = "100", .narrow = {4, 0, 3}},
    {.kind = ControlKind::CoordinateBox, .name = "D_Y", .x = 728, .y = 128, .width = 80, .height = 20, .text = "200", .narrow = {4, 3, 3}},
    {.kind = ControlKind::Button, .name = "Kresli_B", .x = 608, .y = 168, .width = 96, .height = 40, .text = "kresli", .command = Command::Draw, .shortcut = "Alt+K", .meaning = Text::DrawMeaning, .narrow = {5, 0, 6}},
    {.kind = ControlKind::Button, .name = "button1", .x = 632, .y = 280, .width = 56, .height = 40, .text = "dolava", .command = Command::MoveLeft, .shortcut = "Alt+Left", .meaning = Text::MoveLeftMeaning, .narrow = {7, 0, 2}},
    {.kind = ControlKind::Button, .name = "button2", .x = 728, .y = 280, .width = 56, .height = 40, .text = "doprava", .command = Command::MoveRight, .shortcut = "Alt+Right", .meaning = Text::MoveRightMeaning, .narrow = {7, 4, 2}},
    {.kind = ControlKind::Button, .name = "button3", .x = 672, .y = 336, .width = 64, .height = 40, .text = "dola", .command = Command::MoveDown, .shortcut = "Alt+Down", .meaning = Text::MoveDownMeaning, .narrow = {8, 2, 2}},
    {.kind = ControlKind::Button, .name = "button4", .x = 672, .y = 232, .width = 64, .height = 40, .text = "hore", .command = Command::MoveUp, .shortcut = "Alt+Up", .meaning = Text::MoveUpMeaning, .narrow = {6, 2, 2}},
    {.kind = ControlKind::Button, .name = "button5", .x = 600, .y = 392, .width = 48, .height = 40, .text = "+", .largeFont = true, .command = Command::TurnPlus, .shortcut = "Alt+P", .meaning = Text::TurnPlusMeaning, .narrow = {9, 0, 3}},
    {.kind = ControlKind::Button, .name = "button6", .x = 688, .y = 392, .width = 48, .height = 40, .text = "-", .largeFont = true, .command = Command::TurnMinus, .shortcut = "Alt+M", .meaning = Text::TurnMinusMeaning, .narrow = {9, 3, 3}},
    {.kind = ControlKind::Button, .name = "button7", .x = 608, .y = 448, .width = 64, .height = 40, .text = "zvacsi", .command = Command::Enlarge, .shortcut = "Alt+Z", .meaning = Text::EnlargeMeaning, .narrow = {10, 0, 3}},
    {.kind = ControlKind::Button, .name = "button8", .x = 704, .y = 448, .width = 64, .height = 40, .text = "zmensi", .command = Command::Shrink, .shortcut = "Alt+N", .meaning = Text::ShrinkMeaning, .narrow = {10, 3, 3}},
    {.kind = ControlKind::Button, .name = "button9", .x = 600, .y = 512, .width = 80, .height = 40, .text = "button9", .command = Command::Refill, .shortcut = "Alt+9", .meaning = Text::RefillMeaning, .narrow = {11, 0, 3}},
    {.kind = ControlKind::Button, .name = "button10", .x = 720, .y = 512, .width = 88, .height = 48, .text = "button10", .meaning = Text::NothingMeaning, .narrow = {11, 3, 3}},
});
// clang-format on

// The one key of the whole window that no control carries: it says the shape
// again for a screen reader, wherever the focus is.
inline constexpr std::string_view kSayShapeShortcut = "Alt+W";

// The row of the control of that name, if the table has one.
constexpr std::optional<std::size_t> rowOf(std::string_view name) noexcept
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].name == name)
            return i;
    }
    return std::nullopt;
}

// A shortcut's text split at its last '+': "Alt+Left" is the modifier "Alt"
// and the key "Left", named as Qt's portable key text names it. The page and
// the tools take the key from here, not from a parse of their own.
struct ShortcutParts {
    std::string_view modifier;
    std::string_view key;
};

constexpr ShortcutParts splitShortcut(std::string_view shortcut) noexcept
{
    const std::size_t plus = shortcut.rfind('+');
    if (plus == std::string_view::npos || plus + 1 == shortcut.size())
        return {{}, shortcut};
    return {shortcut.substr(0, plus), shortcut.substr(plus + 1)};
}

// The step of the shape that a command takes between clearing and filling.
constexpr std::optional<Step> stepOf(Command command) noexcept
{
    switch (command) {
    case Command::MoveLeft: return Step::MoveLeft;
    case Command::MoveRight: return Step::MoveRight;
    case Command::MoveDown: return Step::MoveDown;
    case Command::MoveUp: return Step::MoveUp;
    case Command::TurnPlus: return Step::TurnPlus;
    case Command::TurnMinus: return Step::TurnMinus;
    case Command::Enlarge: return Step::Enlarge;
    case Command::Shrink: return Step::Shrink;
    case Command::None:
    case Command::Draw:
    case Command::Refill: return std::nullopt;
    }
    return std::nullopt;
}

// Whether a command reads the eight boxes (the front end passes their texts).
constexpr bool readsBoxes(Command command) noexcept { return command == Command::Draw; }

// Whether a command clears the canvas before it fills (all but the refill).
constexpr bool clearsCanvas(Command command) noexcept { return command != Command::None && command != Command::Refill; }

// The window's client area, which holds every control.
inline constexpr int kClientWidth = 832;
inline constexpr int kClientHeight = 614;

} // namespace Tetrafor
