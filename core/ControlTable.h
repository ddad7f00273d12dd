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
    std::string_view text;
    bool largeFont;
    Command command;
    std::string_view shortcut; // "Alt+K", as Qt's portable key text; works wherever the focus is
    Text meaning;              // for screen readers and tooltips; boxes derive theirs
    NarrowPlace narrow;        // where it goes when the screen is narrower than the window
};

// In creation and tab order; the canvas is not a tab stop.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlSpec>({
    {ControlKind::Canvas, "pictureBox1", 24, 16, 552, 528, "", false, Command::None, "", Text::None, {0, 0, 6}},
    {ControlKind::CoordinateBox, "A_X", 608, 24, 88, 20, "100", false, Command::None, "", Text::None, {1, 0, 3}},
    {ControlKind::CoordinateBox, "A_Y", 728, 24, 80, 20, "100", false, Command::None, "", Text::None, {1, 3, 3}},
    {ControlKind::CoordinateBox, "B_X", 608, 64, 88, 20, "200", false, Command::None, "", Text::None, {2, 0, 3}},
    {ControlKind::CoordinateBox, "B_Y", 728, 64, 80, 20, "100", false, Command::None, "", Text::None, {2, 3, 3}},
    {ControlKind::CoordinateBox, "C_X", 608, 96, 88, 20, "200", false, Command::None, "", Text::None, {3, 0, 3}},
    {ControlKind::CoordinateBox, "C_Y", 728, 96, 80, 20, "200", false, Command::None, "", Text::None, {3, 3, 3}},
    {ControlKind::CoordinateBox, "D_X", 608, 128, 88, 20, "100", false, Command::None, "", Text::None, {4, 0, 3}},
    {ControlKind::CoordinateBox, "D_Y", 728, 128, 80, 20, "200", false, Command::None, "", Text::None, {4, 3, 3}},
    {ControlKind::Button, "Kresli_B", 608, 168, 96, 40, "kresli", false, Command::Draw, "Alt+K", Text::DrawMeaning, {5, 0, 6}},
    {ControlKind::Button, "button1", 632, 280, 56, 40, "dolava", false, Command::MoveLeft, "Alt+Left", Text::MoveLeftMeaning, {7, 0, 2}},
    {ControlKind::Button, "button2", 728, 280, 56, 40, "doprava", false, Command::MoveRight, "Alt+Right", Text::MoveRightMeaning, {7, 4, 2}},
    {ControlKind::Button, "button3", 672, 336, 64, 40, "dola", false, Command::MoveDown, "Alt+Down", Text::MoveDownMeaning, {8, 2, 2}},
    {ControlKind::Button, "button4", 672, 232, 64, 40, "hore", false, Command::MoveUp, "Alt+Up", Text::MoveUpMeaning, {6, 2, 2}},
    {ControlKind::Button, "button5", 600, 392, 48, 40, "+", true, Command::TurnPlus, "Alt+P", Text::TurnPlusMeaning, {9, 0, 3}},
    {ControlKind::Button, "button6", 688, 392, 48, 40, "-", true, Command::TurnMinus, "Alt+M", Text::TurnMinusMeaning, {9, 3, 3}},
    {ControlKind::Button, "button7", 608, 448, 64, 40, "zvacsi", false, Command::Enlarge, "Alt+Z", Text::EnlargeMeaning, {10, 0, 3}},
    {ControlKind::Button, "button8", 704, 448, 64, 40, "zmensi", false, Command::Shrink, "Alt+N", Text::ShrinkMeaning, {10, 3, 3}},
    {ControlKind::Button, "button9", 600, 512, 80, 40, "button9", false, Command::Refill, "Alt+9", Text::RefillMeaning, {11, 0, 3}},
    {ControlKind::Button, "button10", 720, 512, 88, 48, "button10", false, Command::None, "", Text::NothingMeaning, {11, 3, 3}},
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
