// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ControlWords.h"

#include "CoordinateEntry.h"

#include <string>

namespace Tetrafor {

namespace {

// The meaning stays a nested message rather than finished text; only the shortcut goes in
// verbatim.
Message meaningWithShortcut(Text meaning, std::string_view shortcut)
{
    return {Text::MeaningWithShortcut, {Argument::of(Message{meaning, {}}), Argument::verbatim(std::string(shortcut))}};
}

} // namespace

ControlWords controlWords(const ControlSpec& control, std::string_view shortcut)
{
    switch (control.kind) {
    case ControlKind::CoordinateBox: {
        // There is no fallback here: a box row in the table needs a name that coordinateBoxIndex
        // knows.
        const std::size_t box = coordinateBoxIndex(control.name).value();
        return {boxName(box), Message{Text::BoxUnit, {}}, boxDescription(box)};
    }
    case ControlKind::Button:
        // Tests the table's shortcut, not the parameter, so button10 gets a name alone whatever
        // the caller passes.
        if (control.shortcut.empty())
            return {buttonName(control.text, control.meaning), std::nullopt, std::nullopt};
        return {buttonName(control.text, control.meaning),
            Message{Text::None, {Argument::verbatim(std::string(shortcut))}},
            meaningWithShortcut(control.meaning, shortcut)};
    case ControlKind::Canvas:
        return {Message{Text::Canvas, {}}, std::nullopt, meaningWithShortcut(Text::SayShapeMeaning, shortcut)};
    }
    // Reached only by a kind outside the enumerators above, as each case returns.
    return {};
}

} // namespace Tetrafor
