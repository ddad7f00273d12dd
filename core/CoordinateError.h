// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <stdexcept>
#include <string>

namespace Tetrafor {

enum class ParseStatus {
    Ok,
    FormatError, // not a whole decimal number
    RangeError,  // a whole number, but outside the signed 32-bit range
};

// A coordinate box whose text was refused. Carries what the report needs:
// the box's name (e.g. "C_X"), the text exactly as typed, and why.
class CoordinateError : public std::runtime_error {
public:
    CoordinateError(std::string box, std::string text, ParseStatus why);

    const std::string& box() const noexcept { return box_; }
    const std::string& text() const noexcept { return text_; }
    ParseStatus why() const noexcept { return why_; }

private:
    std::string box_;
    std::string text_;
    ParseStatus why_;
};

} // namespace Tetrafor
