// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "CoordinateError.h"
#include "Shape.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tetrafor {

// The eight coordinate boxes in the order they are read: A's x and y, then B's...
inline constexpr std::array<std::string_view, 8> kCoordinateBoxes{
    "A_X", "A_Y", "B_X", "B_Y", "C_X", "C_Y", "D_X", "D_Y"};

// Which of the eight a box of that name is, if it is one.
constexpr std::optional<std::size_t> coordinateBoxIndex(std::string_view name) noexcept
{
    for (std::size_t i = 0; i < kCoordinateBoxes.size(); ++i) {
        if (kCoordinateBoxes[i] == name)
            return i;
    }
    return std::nullopt;
}

// The most characters (UTF-16 units, as text fields count them) a box holds: far more than any coordinate
// needs, so that whatever it holds stays cheap to show, edit and report.
inline constexpr std::size_t kMaxBoxLength = 256;

struct CoordinateParse {
    ParseStatus status = ParseStatus::FormatError;
    std::int32_t value = 0;
};

// The sign characters of the user's locale (UTF-8). ASCII '-' and '+' are
// always accepted as well, so a minus typed on any keyboard works, and so is
// U+2212, the minus sign of texts pasted from mathematics, and so is
// each sign without the invisible direction marks (LRM, RLM, ALM) that some
// locales put in it.
struct NumberSigns {
    std::string negative = "-";
    std::string positive = "+";
};

// One coordinate: optional white space (tab, LF, VT, FF, CR, space, and the
// no-break space U+00A0 that word processors put around numbers), one
// optional sign, one or more ASCII digits, optional white space; the value
// must fit a signed 32-bit integer. Anything else is a format error, which
// takes precedence over a range error. Never overflows, whatever the length.
CoordinateParse parseCoordinate(std::string_view text, const NumberSigns& signs = {}) noexcept;

// Sets the four corners from the eight texts (UTF-8, in kCoordinateBoxes
// order). Each corner is stored as soon as both its texts are read, so on the
// first refused text, which throws CoordinateError, the corners before it are
// new and the rest keep their old values.
void setShapeFromTexts(Shape& shape, const std::array<std::string, 8>& texts, const NumberSigns& signs = {});

} // namespace Tetrafor
