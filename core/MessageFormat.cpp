// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "MessageFormat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace Tetrafor {

// Turns messages held as data into UTF-8 sentences. formatMessage first renders a message's
// arguments to strings, then copies the catalog's pattern and puts them in at its placeholders. It
// calls itself for a nested message and quoteRefusedText for a quoted text, which calls back into
// formatMessage for the character count when the quote is cut short. Quoting decodes the text,
// gathers code points into clusters and encodes them again, with invisible characters spelled out
// as codes. The catalog and number style are passed down by const reference, so formatting changes
// neither.
Catalog::Catalog(std::span<const Translation> translations)
{
    for (const Translation& translation : translations) {
        for (std::size_t i = 0; i < kTexts.size(); ++i) {
            // An empty translation leaves the entry as it was. The scan goes on after a match, so
            // entries with the same source all get the text, and a later translation of that
            // source replaces an earlier one.
            if (kTexts[i].source == translation.source && !translation.text.empty())
                texts_[i] = translation.text;
        }
    }
}

// Needs at < text.size(), since the lead byte is read unchecked. Malformed input gives U+FFFD with
// size 1, so a caller that advances by size always moves on and tries again at the very next byte.
Decoded decodeUtf8(std::string_view text, std::size_t at) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t size = 0;
    char32_t code = 0;
    char32_t least = 0;
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so they end in
    // the last branch with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {U'\uFFFD', 1};
    }
    if (at + size > text.size())
        return {U'\uFFFD', 1};
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {U'\uFFFD', 1};
        // Each continuation byte adds six bits: E2 88 92 goes 0x2, 0x88, 0x2212.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms fall below least: E0 80 80 decodes to 0, under 0x800. ED A0 80 would give the
    // surrogate U+D800.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {U'\uFFFD', 1};
    return {code, size};
}

// Checks nothing: the code must be a valid code point, as those from decodeUtf8 are.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

namespace {

std::string numberText(const Number& number, const NumberStyle& style)
{
    // The largest double has 309 digits before the point, which leaves room for 89 decimals;
    // snprintf cuts anything longer.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", number.fractionDigits, std::fabs(number.value));
    std::string_view written(digits);
    const std::size_t point = written.find('.');
    const std::string_view whole = written.substr(0, point);
    std::string out;
    // The digits come from the absolute value, so the sign is added here, and only if a nonzero
    // digit survived rounding: -0.04 with one decimal reads 0.0, without a minus.
    if (std::signbit(number.value) && written.find_first_not_of("0.") != std::string_view::npos)
        out += style.minus;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come: 2147483647 has ten, so separators go before indexes 1,
        // 4 and 7.
        if (number.grouped && i > 0 && (whole.size() - i) % 3 == 0)
            out += style.group;
        out += whole[i];
    }
    if (point != std::string_view::npos) {
        out += style.decimal;
        out += written.substr(point + 1);
    }
    return out;
}

// Characters that would be invisible, or would act on the text around them,
// if shown as themselves: controls, format characters (bidi marks and
// overrides, zero-width ones, the byte order mark, soft hyphen), line and
// paragraph separators, and every space but the plain one.
bool shownAsCode(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    // The isolates U+2066 to U+2069 are in here, so a quoted text cannot close the isolate that
    // quoteRefusedText puts around it. The joiner U+200D is too, which is why shown() exempts it
    // inside a cluster.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x0600, 0x0605},
        {0x061C, 0x061C}, {0x06DD, 0x06DD}, {0x070F, 0x070F}, {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x1680, 0x1680},
        {0x180E, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x2064}, {0x2066, 0x206F}, {0x3000, 0x3000},
        {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};
    for (const auto& [first, last] : kRanges) {
        if (c >= first && c <= last)
            return true;
    }
    return false;
}

// What extends the cluster before it: combining marks, variation
// selectors, emoji modifiers and tags. (A joiner joins the next character.)
bool extendsCluster(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> kRanges[]
        = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
            {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x0900, 0x0903}, {0x093A, 0x094F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
            {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200C}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
            {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};
    for (const auto& [first, last] : kRanges) {
        if (c >= first && c <= last)
            return true;
    }
    return false;
}

bool regionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

std::size_t utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Sets units to the length of what is displayed, not of the input: a tab becomes [U+0009] and
// counts 8.
std::string shown(const std::vector<char32_t>& cluster, std::size_t& units)
{
    std::string out;
    units = 0;
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        const char32_t c = cluster[i];
        // A joiner inside a cluster joins what is around it; only a
        // dangling one is invisible.
        const bool joining = c == U'\u200D' && i + 1 < cluster.size();
        if (shownAsCode(c) && !joining) {
            char code[16];
            std::snprintf(code, sizeof code, "[U+%04X]", static_cast<unsigned>(c));
            out += code;
            units += std::char_traits<char>::length(code);
        } else {
            appendUtf8(out, c);
            units += utf16Units(c);
        }
    }
    return out;
}

} // namespace

// Adds whole clusters until the next would pass kMaxQuoted, so a character is never cut from its
// marks. Empty text gives an empty pair of quotes. The surrounding U+2068 and U+2069 keep the
// direction of the quoted text from reordering the sentence.
std::string quoteRefusedText(std::string_view text, const Catalog& catalog, const NumberStyle& style)
{
    std::string body;
    std::size_t bodyUnits = 0;
    std::size_t at = 0;
    bool whole = true;
    std::vector<char32_t> cluster;
    // A cluster longer than the quote can never be shown: reading stops
    // once one has grown past it, so thousands of marks cost nothing more.
    constexpr std::size_t kLongestCluster = 4 * kMaxQuoted;
    while (at < text.size()) {
        cluster.clear();
        Decoded d = decodeUtf8(text, at);
        std::size_t next = at + d.size;
        cluster.push_back(d.code);
        const bool crlf = d.code == U'\r' && next < text.size() && text[next] == '\n';
        if (crlf) {
            cluster.push_back(U'\n');
            ++next;
        }
        // The <= lets a cluster grow to one past the limit, which is how the check after the loop
        // recognises one that is too long.
        while (!crlf && next < text.size() && cluster.size() <= kLongestCluster) {
            const Decoded more = decodeUtf8(text, next);
            const char32_t last = cluster.back();
            const bool joins = last == U'\u200D' && cluster.size() > 1;
            // The size test stops at two indicators, so four in a row make two flags rather than
            // one cluster.
            const bool pair = regionalIndicator(more.code) && regionalIndicator(last) && cluster.size() == 1;
            if (!extendsCluster(more.code) && more.code != U'\u200D' && !joins && !pair)
                break;
            cluster.push_back(more.code);
            next += more.size;
        }
        std::size_t units = 0;
        const std::string piece = shown(cluster, units);
        if (cluster.size() > kLongestCluster || bodyUnits + units > kMaxQuoted) {
            whole = false;
            break;
        }
        body += piece;
        bodyUnits += units;
        at = next;
    }
    std::string quoted = "\u2068\"" + body;
    if (whole)
        return quoted + "\"\u2069";
    // The length, in code points, of the whole text.
    std::size_t length = 0;
    // Counts from the start of the text, not from the cut; each malformed byte counts as one.
    for (std::size_t i = 0; i < text.size(); i += decodeUtf8(text, i).size)
        ++length;
    return quoted + "\u2026\"\u2069 "
        + formatMessage({Text::CharacterCount, {Argument::of(Number{double(length), 0, true})}}, catalog, style);
}

// Arguments are all rendered before the pattern is read, so a translation may use them in any
// order, repeat them or leave some out.
std::string formatMessage(const Message& message, const Catalog& catalog, const NumberStyle& style)
{
    std::vector<std::string> arguments;
    for (const Argument& argument : message.arguments) {
        switch (argument.kind) {
        case Argument::Kind::Verbatim: arguments.push_back(argument.text); break;
        case Argument::Kind::Number: arguments.push_back(numberText(argument.number, style)); break;
        case Argument::Kind::Quote: arguments.push_back(quoteRefusedText(argument.text, catalog, style)); break;
        case Argument::Kind::Message:
            // An argument of this kind must hold a message, as front() needs a non-empty
            // container.
            arguments.push_back(formatMessage(argument.message.front(), catalog, style));
            break;
        }
    }
    const std::string_view pattern = catalog.text(message.text);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only the pattern is scanned, never inserted text, so a "%1" typed into a box comes out
        // unchanged. A placeholder with no matching argument is copied as it stands.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Tetrafor
