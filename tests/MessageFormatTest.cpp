// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "MessageFormat.h"

#include "QuoteCases.h"

#include <gtest/gtest.h>

#include <string>

namespace Tetrafor {
namespace {

using Testing::QuoteCase;

// The case's text, cut to `take` UTF-16 units as the table says (the cases
// never cut a surrogate pair).
std::string caseText(const QuoteCase& c)
{
    std::string text(c.prefix);
    for (std::size_t i = 0; i < c.times; ++i)
        text += c.piece;
    // A take of 0 keeps the whole repeated text; it does not ask for an empty one.
    if (c.take == 0)
        return text;
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size() && units < c.take) {
        // Two counts run side by side: `units` in UTF-16 units, which the table cuts by, and `at`
        // in UTF-8 bytes, which substr needs. With a take of 3, "a" and then U+1F600 bring units
        // to 1 and 3 and at to 1 and 5, so five bytes are kept.
        const Decoded d = decodeUtf8(text, at);
        units += d.code >= 0x10000 ? 2 : 1;
        at += d.size;
    }
    return text.substr(0, at);
}

// Commas go in from the right, so an insertion never shifts a place still to come: 1048576 has
// seven digits, so i is 4 and then 1, giving 1048,576 and then 1,048,576. The index is signed
// because three digits or fewer start it at 0 or below, where the loop must not run.
std::string grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

class QuoteTable : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteTable, ShowsAShortVisibleIsolatedQuote)
{
    const QuoteCase& c = GetParam();
    // The quote sits between U+2068 and U+2069, the Unicode isolates that keep right-to-left text
    // inside it from reordering the words around it.
    std::string expected = "\u2068\"" + std::string(c.body) + "\"\u2069";
    // A row with length 0 expects the quote alone, with no count after it.
    if (c.length)
        expected += " (" + grouped(c.length) + " characters)";
    EXPECT_EQ(quoteRefusedText(caseText(c), Catalog{}, NumberStyle{}), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuoteTable, ::testing::ValuesIn(Testing::kQuoteCases),
    [](const auto& info) { return std::string(info.param.name); });

// The rows carry their own bound, so a change to kMaxQuoted alone fails here by name.
TEST(Quote, AgreesWithTheTablesBound) { EXPECT_EQ(kMaxQuoted, Testing::kQuoteMaxShown); }

TEST(Quote, BytesThatAreNotUtf8AreShownAsReplacements)
{
    // 0xFF can begin no UTF-8 sequence, and 0xC3 begins one of two bytes that the text ends too
    // soon for; each gives its own U+FFFD.
    EXPECT_EQ(quoteRefusedText("1\xff\xc3", Catalog{}, NumberStyle{}), "\u2068\"1\uFFFD\uFFFD\"\u2069");
}

// Numbers as the reader's locale writes them: its separators, its minus,
// groups only where the message asks for them.
TEST(MessageFormat, WritesNumbersInTheLocalesStyle)
{
    const NumberStyle slovak{",", "\u00A0", "-"};
    const Message message{Text::CharacterCount, {Argument::of(Number{1048576, 0, true})}};
    EXPECT_EQ(formatMessage(message, Catalog{}, slovak), "(1\u00A0048\u00A0576 characters)");
    // -12.25 is exact in binary, so one decimal is a true tie, and the expected result goes to the
    // even digit: 12,2 and not 12,3.
    const Message decimal{Text::None, {Argument::of(Number{-12.25, 1, false})}};
    EXPECT_EQ(formatMessage(decimal, Catalog{}, slovak), "-12,2");
    // A negative number that rounds to zero loses its minus.
    const Message zero{Text::None, {Argument::of(Number{-0.01, 1, false})}};
    EXPECT_EQ(formatMessage(zero, Catalog{}, slovak), "0,0");
}

TEST(MessageFormat, FillsEachPlaceOnceAndLeavesOthersAsWritten)
{
    // The second argument looks like a place itself, and must come out as written, not be filled
    // again.
    const Message message{
        Text::CornerAt, {Argument::verbatim("B"), Argument::verbatim("%2"), Argument::of(Number{3, 0, false})}};
    EXPECT_EQ(formatMessage(message, Catalog{}, NumberStyle{}), "B at %2, 3");
    // With one argument for two places, the second place stays in the text.
    EXPECT_EQ(formatMessage({Text::CornerPair, {Argument::verbatim("A")}}, Catalog{}, NumberStyle{}), "A and %2");
}

TEST(Catalog, TakesFinishedTranslationsAndLeavesTheRestEnglish)
{
    // One finished entry, one with an empty translation, and one whose source matches no text;
    // "OK" has no entry at all, and like the empty one stays English.
    const Translation slovak[] = {{"&Quit", "&Ukončiť"}, {"&Continue", ""}, {"no such source", "nič"}};
    const Catalog catalog(slovak);
    EXPECT_EQ(catalog.text(Text::Quit), "&Ukončiť");
    EXPECT_EQ(catalog.text(Text::Continue), "&Continue");
    EXPECT_EQ(catalog.text(Text::Ok), "OK");
}

} // namespace
} // namespace Tetrafor
