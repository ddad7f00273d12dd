// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoordinateError.h"

#include <utility>

namespace Tetrafor {

namespace {

// "C_X" reads as "x of corner C" to someone who never saw the source.
std::string describeBox(const std::string& box)
{
    if (box.size() == 3 && box[1] == '_')
        return box + " (" + static_cast<char>(box[2] - 'A' + 'a') + " of corner " + box[0] + ")";
    return box;
}

std::string message(const std::string& box, const std::string& text, ParseStatus why)
{
    const std::string reason = why == ParseStatus::RangeError ? "which is outside \u22122147483648 \u2026 2147483647"
                                                              : "which is not a whole number";
    return "The box " + describeBox(box) + " holds \"" + text + "\", " + reason + ".";
}

} // namespace

CoordinateError::CoordinateError(std::string box, std::string text, ParseStatus why)
    : std::runtime_error(message(box, text, why))
    , box_(std::move(box))
    , text_(std::move(text))
    , why_(why)
{
}

} // namespace Tetrafor
