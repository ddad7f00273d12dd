// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "ControlTable.h"
#include "Texts.h"

#include <optional>
#include <string_view>

namespace Tetrafor {

// What a control of the table is called: the name and description a screen
// reader says, and its tooltip.
//
// A box is named by the corner and axis it holds, in the same words as a
// report uses, and described by its unit alone: on each Tab the name is heard
// once, not again in the description; its tooltip says it all. A button is
// named by its label and what it does, described by its shortcut alone (and
// without one not at all: a tooltip would stand in for it and be read again);
// its tooltip says what it does and the shortcut. The canvas is named, its
// tooltip gives the shortcut that says the shape; what it shows is its
// description, which changes with the shape and is not the table's.
//
// `shortcut` is the control's shortcut (the canvas's: kSayShapeShortcut) as
// the front end shows it: a desktop writes keys in its own words.
struct ControlWords {
    Message name;
    std::optional<Message> description;
    std::optional<Message> tooltip;
};

ControlWords controlWords(const ControlSpec& control, std::string_view shortcut);

} // namespace Tetrafor
