// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Texts.h"

#include "CoordinateEntry.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Tetrafor {

// Builds messages as trees of a text id and typed arguments, and writes such a tree as JSON. The
// builders choose only the text and its values; wording and number style are left to whatever
// renders the message. Messages nest: spokenCoordinate puts a count of tenths inside a
// power-of-ten text, and appendJson follows the nesting by recursion. The check here guards the
// table order that appendJson relies on when it indexes kTexts by the value of an id.
static_assert(
    [] {
        for (std::size_t i = 0; i < kTexts.size(); ++i) {
            if (static_cast<std::size_t>(kTexts[i].id) != i)
                return false;
        }
        return true;
    }(),
    "kTexts is in the order of Text");

Argument Argument::verbatim(std::string text)
{
    Argument a;
    a.kind = Kind::Verbatim;
    a.text = std::move(text);
    return a;
}

Argument Argument::of(Number number)
{
    Argument a;
    a.kind = Kind::Number;
    a.number = number;
    return a;
}

Argument Argument::quote(std::string text)
{
    Argument a;
    a.kind = Kind::Quote;
    a.text = std::move(text);
    return a;
}

// The nested message is stored as the single element of a container. appendJson reads it with
// front(), so an argument of this kind must never be left empty.
Argument Argument::of(Message message)
{
    Argument a;
    a.kind = Kind::Message;
    a.message.push_back(std::move(message));
    return a;
}

namespace {

// A count of tenths, said as whole units and tenths in words ("12 point
// 5"): a screen reader reads a decimal point or comma out as a mark.
Message tenthsInWords(double tenths)
{
    // The callers pass an already rounded count, so the digit comes out whole: -125 gives whole
    // -12 and digit 5.
    double whole = std::trunc(tenths / 10.0);
    const double digit = std::fabs(tenths - whole * 10.0);
    if (whole == 0.0)
        whole = 0.0; // never "-0"
    if (digit == 0.0)
        return {Text::None, {Argument::of(Number{whole, 0, false})}};
    // For -5 tenths the whole part is zero and cannot carry the sign, so a separate text says the
    // minus.
    if (tenths < 0.0 && whole == 0.0)
        return {Text::NegativeDecimalInWords, {Argument::of(Number{digit, 0, false})}};
    return {Text::DecimalInWords, {Argument::of(Number{whole, 0, false}), Argument::of(Number{digit, 0, false})}};
}

// Entries run from 10^0 to 10^38, enough for the largest float. Up to 10^22 each is exactly
// representable in a double.
constexpr auto kPowersOfTen = [] {
    std::array<double, 39> powers{};
    double power = 1;
    for (double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

} // namespace

Message spokenCoordinate(float value)
{
    if (std::isnan(value))
        return {Text::Undefined, {}};
    if (std::isinf(value))
        return {value > 0 ? Text::Infinity : Text::MinusInfinity, {}};
    const double v = value;
    // Halves round away from zero, so 0.25 becomes 3 tenths. A value such as -0.04 rounds to
    // negative zero, which tenthsInWords says as plain 0.
    if (std::fabs(v) < 1e6)
        return tenthsInWords(std::round(v * 10.0));
    // The power of ten at or below |v|: floats reach only 3.4e38.
    int exponent = 6;
    // The limit of 38 keeps the index exponent + 1 inside the table.
    while (exponent < 38 && kPowersOfTen[exponent + 1] <= std::fabs(v))
        ++exponent;
    // Two significant digits are kept: 1234567 has exponent 6 and gives 12 tenths, said as 1 point
    // 2 times 10 to the power of 6.
    double tenths = std::round(v / kPowersOfTen[exponent] * 10.0);
    // 9.96e10 is said as 1 times 10 to the power of 11, not as 10 times the
    // power below.
    if (std::fabs(tenths) >= 100.0 && exponent < 38) {
        ++exponent;
        tenths = std::round(v / kPowersOfTen[exponent] * 10.0);
    }
    return {Text::TimesTenToThePower,
        {Argument::of(tenthsInWords(tenths)), Argument::of(Number{double(exponent), 0, false})}};
}

std::string cornerLetter(std::size_t corner) { return std::string(1, static_cast<char>('A' + corner)); }

// Boxes are numbered X then Y for each corner in turn: index 5 is odd and 5 / 2 is 2, so it is the
// Y of corner C.
Message boxPhrase(std::size_t index)
{
    return {index % 2 == 0 ? Text::TheXOfCorner : Text::TheYOfCorner, {Argument::verbatim(cornerLetter(index / 2))}};
}

Message boxName(std::size_t index)
{
    return {index % 2 == 0 ? Text::XOfCorner : Text::YOfCorner, {Argument::verbatim(cornerLetter(index / 2))}};
}

// The label goes in verbatim and stays the same in every language, while the meaning is nested as
// a message of its own so that it can be translated.
Message buttonName(std::string_view label, Text meaning)
{
    return {Text::LabelAndMeaning, {Argument::verbatim(std::string(label)), Argument::of(Message{meaning, {}})}};
}

Message boxDescription(std::size_t index)
{
    return {
        index % 2 == 0 ? Text::XBoxDescription : Text::YBoxDescription, {Argument::verbatim(cornerLetter(index / 2))}};
}

// The least is negated after widening to double, because 2147483648 does not fit in a signed
// 32-bit integer.
Message coordinateRange()
{
    // The least is written with the text's own minus sign (U+2212 in English).
    constexpr double least = -static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double greatest = std::numeric_limits<std::int32_t>::max();
    return {Text::Range, {Argument::of(Number{least, 0, false}), Argument::of(Number{greatest, 0, false})}};
}

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

namespace {

void appendJson(std::string& out, const Message& message)
{
    out += "{\"text\":";
    // The table's key is written, not the English source, so the reader of the JSON must look the
    // text up by that key.
    appendJsonString(out, kTexts[static_cast<std::size_t>(message.text)].key);
    out += ",\"arguments\":[";
    for (std::size_t i = 0; i < message.arguments.size(); ++i) {
        const Argument& a = message.arguments[i];
        if (i)
            out += ',';
        switch (a.kind) {
        case Argument::Kind::Verbatim:
            out += "{\"verbatim\":";
            appendJsonString(out, a.text);
            break;
        case Argument::Kind::Quote:
            out += "{\"quote\":";
            appendJsonString(out, a.text);
            break;
        // A value of 12.5 with one fraction digit is written as units 125 and digits 1. The digit
        // count must be 0 to 38, since at() throws outside the table.
        case Argument::Kind::Number: {
            // As a whole number of the last digit's units: exact, and no
            // floating-point printing in the page's module.
            out += "{\"units\":"
                + std::to_string(
                    std::llround(a.number.value * kPowersOfTen.at(static_cast<std::size_t>(a.number.fractionDigits))));
            out += ",\"digits\":" + std::to_string(a.number.fractionDigits);
            out += a.number.grouped ? ",\"grouped\":true" : ",\"grouped\":false";
            break;
        }
        case Argument::Kind::Message:
            out += "{\"message\":";
            appendJson(out, a.message.front());
            break;
        }
        // Closes the object that each case above opened and left open.
        out += '}';
    }
    out += "]}";
}

} // namespace

std::string toJson(const Message& message)
{
    std::string out;
    appendJson(out, message);
    return out;
}

} // namespace Tetrafor
