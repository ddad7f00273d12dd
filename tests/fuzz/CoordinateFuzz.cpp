// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Feeds arbitrary bytes to the coordinate parser and checks each answer
// against a deliberately different reading of the same format: a regular
// expression for the shape of the text, and a comparison of digit strings for
// the range.
#include "CoordinateEntry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

Tetrafor::CoordinateParse oracle(const std::string& text)
{
    // White space: ASCII's, or the no-break space U+00A0; a sign: ASCII's, or
    // the minus sign U+2212 (both as UTF-8).
    static const std::regex shape(
        "^(?:[ \t\n\v\f\r]|\xC2\xA0)*([+-]|\xE2\x88\x92)?([0-9]+)(?:[ \t\n\v\f\r]|\xC2\xA0)*$");
    std::smatch m;
    if (!std::regex_match(text, m, shape))
        return {Tetrafor::ParseStatus::FormatError, 0};
    const bool negative = m[1] == "-" || m[1] == "\xE2\x88\x92";
    std::string digits = m[2];
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return {Tetrafor::ParseStatus::RangeError, 0};
    const long long value = std::stoll(digits);
    return {Tetrafor::ParseStatus::Ok, static_cast<std::int32_t>(negative ? -value : value)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Tetrafor::CoordinateParse got = Tetrafor::parseCoordinate(text);
    const Tetrafor::CoordinateParse want = oracle(text);
    if (got.status != want.status || got.value != want.value)
        std::abort();
    return 0;
}
