// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoordinateEntry.h"

namespace Tetrafor {

namespace {

constexpr bool isWhiteSpace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool consumePrefix(std::string_view& text, std::string_view prefix) noexcept
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The invisible direction marks that some locales put before their signs
// (U+200E LRM, U+200F RLM, U+061C ALM), as UTF-8; 0 when none starts text.
std::size_t directionMarkLength(std::string_view text) noexcept
{
    for (std::string_view mark : {"\u200E", "\u200F", "\u061C"}) {
        if (text.starts_with(mark))
            return mark.size();
    }
    return 0;
}

// A locale's sign, exactly as the locale gives it or without its direction
// marks: in fa_IR the minus is LRM + U+2212, but a user types only U+2212.
bool consumeSign(std::string_view& text, std::string_view sign) noexcept
{
    if (consumePrefix(text, sign))
        return true;
    std::size_t matched = 0;
    bool visible = false;
    for (std::size_t i = 0; i < sign.size();) {
        if (const std::size_t mark = directionMarkLength(sign.substr(i))) {
            i += mark;
            continue;
        }
        if (matched >= text.size() || text[matched] != sign[i])
            return false;
        ++matched;
        ++i;
        visible = true;
    }
    if (!visible) // a sign of marks alone would match every text
        return false;
    text.remove_prefix(matched);
    return true;
}

} // namespace

// U+00A0, which word processors put around numbers, as UTF-8.
constexpr std::string_view kNoBreakSpace = "\u00A0";
// U+2212, the minus sign of typeset mathematics, as UTF-8.
constexpr std::string_view kMinusSign = "\u2212";

CoordinateParse parseCoordinate(std::string_view text, const NumberSigns& signs) noexcept
{
    for (;;) {
        if (!text.empty() && isWhiteSpace(text.front()))
            text.remove_prefix(1);
        else if (!consumePrefix(text, kNoBreakSpace))
            break;
    }
    for (;;) {
        if (!text.empty() && isWhiteSpace(text.back()))
            text.remove_suffix(1);
        else if (text.ends_with(kNoBreakSpace))
            text.remove_suffix(kNoBreakSpace.size());
        else
            break;
    }

    bool negative = false;
    if (consumeSign(text, signs.negative) || consumePrefix(text, "-") || consumePrefix(text, kMinusSign))
        negative = true;
    else if (!consumeSign(text, signs.positive))
        consumePrefix(text, "+");

    if (text.empty())
        return {ParseStatus::FormatError, 0};

    // Past 2^31 the value is out of range whatever follows, so the magnitude
    // stops growing there; the remaining characters are still checked,
    // because a format error wins over a range error.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {ParseStatus::FormatError, 0};
        if (magnitude <= kLimit)
            magnitude = magnitude * 10 + (c - '0');
    }
    if (magnitude > kLimit || (!negative && magnitude == kLimit))
        return {ParseStatus::RangeError, 0};
    return {ParseStatus::Ok, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

void setShapeFromTexts(Shape& shape, const std::array<std::string, 8>& texts, const NumberSigns& signs)
{
    auto read = [&](std::size_t box) {
        const CoordinateParse parsed = parseCoordinate(texts[box], signs);
        if (parsed.status != ParseStatus::Ok)
            throw CoordinateError(std::string(kCoordinateBoxes[box]), texts[box], parsed.status);
        // Exact up to 2^24 in magnitude, rounded to nearest beyond.
        return static_cast<float>(parsed.value);
    };
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const float x = read(2 * corner);
        const float y = read(2 * corner + 1);
        shape.setCorner(corner, PointF{x, y});
    }
}

} // namespace Tetrafor
