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

} // namespace

CoordinateParse parseCoordinate(std::string_view text, const NumberSigns& signs) noexcept
{
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (consumePrefix(text, signs.negative) || consumePrefix(text, "-"))
        negative = true;
    else if (!consumePrefix(text, signs.positive))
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
