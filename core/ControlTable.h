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
};

// In creation and tab order; the canvas is not a tab stop.
// clang-format off
inline constexpr std::array<ControlSpec, 20> kControls{{
    {ControlKind::Canvas, "pictureBox1", 24, 16, 552, 528, "", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "A_X", 608, 24, 88, 20, "100", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "A_Y", 728, 24, 80, 20, "100", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "B_X", 608, 64, 88, 20, "200", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "B_Y", 728, 64, 80, 20, "100", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "C_X", 608, 96, 88, 20, "200", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "C_Y", 728, 96, 80, 20, "200", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "D_X", 608, 128, 88, 20, "100", false, Command::None, "", Text::None},
    {ControlKind::CoordinateBox, "D_Y", 728, 128, 80, 20, "200", false, Command::None, "", Text::None},
    {ControlKind::Button, "Kresli_B", 608, 168, 96, 40, "kresli", false, Command::Draw, "Alt+K", Text::DrawMeaning},
    {ControlKind::Button, "button1", 632, 280, 56, 40, "dolava", false, Command::MoveLeft, "Alt+Left", Text::MoveLeftMeaning},
    {ControlKind::Button, "button2", 728, 280, 56, 40, "doprava", false, Command::MoveRight, "Alt+Right", Text::MoveRightMeaning},
    {ControlKind::Button, "button3", 672, 336, 64, 40, "dola", false, Command::MoveDown, "Alt+Down", Text::MoveDownMeaning},
    {ControlKind::Button, "button4", 672, 232, 64, 40, "hore", false, Command::MoveUp, "Alt+Up", Text::MoveUpMeaning},
    {ControlKind::Button, "button5", 600, 392, 48, 40, "+", true, Command::TurnPlus, "Alt+P", Text::TurnPlusMeaning},
    {ControlKind::Button, "button6", 688, 392, 48, 40, "-", true, Command::TurnMinus, "Alt+M", Text::TurnMinusMeaning},
    {ControlKind::Button, "button7", 608, 448, 64, 40, "zvacsi", false, Command::Enlarge, "Alt+Z", Text::EnlargeMeaning},
    {ControlKind::Button, "button8", 704, 448, 64, 40, "zmensi", false, Command::Shrink, "Alt+N", Text::ShrinkMeaning},
    {ControlKind::Button, "button9", 600, 512, 80, 40, "button9", false, Command::Refill, "Alt+9", Text::RefillMeaning},
    {ControlKind::Button, "button10", 720, 512, 88, 48, "button10", false, Command::None, "", Text::NothingMeaning},
}};
// clang-format on

// The one key of the whole window that no control carries: it says the shape
// again for a screen reader, wherever the focus is.
inline constexpr std::string_view kSayShapeShortcut = "Alt+W";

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

// The window's client area, which holds every control.
inline constexpr int kClientWidth = 832;
inline constexpr int kClientHeight = 614;

} // namespace Tetrafor
