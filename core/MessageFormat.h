// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Texts.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Tetrafor {

// One translation of a finished text of a translation file: the English
// source (the key) and the text in the language.
struct Translation {
    std::string_view source;
    std::string_view text;
};

// The texts of the table in one language, for a front end that writes its
// messages itself (the Windows window; Qt and the page have their own
// lookups of the same files). A text that the language lacks is English.
class Catalog {
public:
    Catalog() = default; // English
    explicit Catalog(std::span<const Translation> translations);

    std::string_view text(Text id) const noexcept { return texts_[static_cast<std::size_t>(id)]; }

private:
    std::array<std::string_view, kTexts.size()> texts_ = englishTexts();

    static constexpr std::array<std::string_view, kTexts.size()> englishTexts()
    {
        std::array<std::string_view, kTexts.size()> texts{};
        for (std::size_t i = 0; i < kTexts.size(); ++i)
            texts[i] = kTexts[i].source;
        return texts;
    }
};

// How the reader's locale writes a number (UTF-8).
struct NumberStyle {
    std::string decimal = ".";
    std::string group = ",";
    std::string minus = "-";
};

// The sentence in the catalog's language: each %1 ... %9 of the text filled
// by its argument, numbers in the style given, a quoted text as
// quoteRefusedText quotes it. UTF-8.
std::string formatMessage(const Message& message, const Catalog& catalog, const NumberStyle& style);

// How a report shows a text that a box refused, whatever it holds (UTF-8;
// a byte that is not UTF-8 counts as U+FFFD): at most kMaxQuoted UTF-16
// units of it in whole clusters (a character with its combining marks,
// joined emoji), then an ellipsis and its full length in code points.
// Controls, line breaks, unusual spaces and invisible or direction-changing
// marks are shown as "[U+202E]", and the quote is a bidi isolate, so that it
// can neither hide itself nor reorder the sentence around it. The work is
// bounded by the quote, not by the text.
inline constexpr std::size_t kMaxQuoted = 32;
std::string quoteRefusedText(std::string_view text, const Catalog& catalog, const NumberStyle& style);

// UTF-8 decoding as the quote and the front ends need it: the code point at
// `at` and the bytes it takes (an ill-formed byte is U+FFFD, one byte).
struct Decoded {
    char32_t code = 0;
    std::size_t size = 0;
};
Decoded decodeUtf8(std::string_view text, std::size_t at) noexcept;
void appendUtf8(std::string& out, char32_t code);

} // namespace Tetrafor
