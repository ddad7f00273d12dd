// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "RefusedTextQuote.h"

#include <gtest/gtest.h>

#include <string>

namespace Tetrafor {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QString repeated(const QString& piece, qsizetype times) { return piece.repeated(times); }

// The quote as the report shows it: isolated, in quotation marks.
QString isolated(const QString& body) { return u'\u2068' + (u'"' + body + u'"') + u'\u2069'; }

struct QuoteCase {
    const char* name;
    QString text;
    QString expected;
};

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class RefusedTextQuoteTable : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(RefusedTextQuoteTable, ShowsAShortVisibleIsolatedQuote)
{
    const QuoteCase& c = GetParam();
    const QString quote = RefusedTextQuote::quote(c.text, kEnglish);
    EXPECT_EQ(quote.toStdString(), c.expected.toStdString());
}

const QString kShownDigits = repeated(QStringLiteral("1234567890"), 4).left(RefusedTextQuote::kMaxShown);
const QString kMegabyte = repeated(QStringLiteral("123456789\n"), 104858).left(1048576);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, RefusedTextQuoteTable, ::testing::Values(
    QuoteCase{"decimal", QStringLiteral("12.5"), isolated(QStringLiteral("12.5"))},
    QuoteCase{"empty", QString(), isolated(QString())},
    QuoteCase{"digitsUpToTheLimitFitWhole", kShownDigits, isolated(kShownDigits)},
    QuoteCase{"longDigitsAreCutWithTheirLength", kShownDigits + QStringLiteral("12345"),
              isolated(kShownDigits + u'\u2026') + QStringLiteral(" (37 characters)")},
    QuoteCase{"megabyteWithLineBreaks", kMegabyte,
              isolated(QStringLiteral("123456789[U+000A]123456789\u2026")) + QStringLiteral(" (1,048,576 characters)")},
    QuoteCase{"nulDoesNotEndTheText", QString::fromUtf16(u"12\u000034", 5), isolated(QStringLiteral("12[U+0000]34"))},
    QuoteCase{"otherControls", QString::fromUtf16(u"\t5\u007F\u0085", 4), isolated(QStringLiteral("[U+0009]5[U+007F][U+0085]"))},
    QuoteCase{"codesCountTowardTheLimit", QString::fromUtf16(u"\t5\u007F\u001B\u0085", 5),
              isolated(QStringLiteral("[U+0009]5[U+007F][U+001B]\u2026")) + QStringLiteral(" (5 characters)")},
    QuoteCase{"crLfIsOneCluster", QStringLiteral("7\r\n"), isolated(QStringLiteral("7[U+000D][U+000A]"))},
    QuoteCase{"rightToLeftOverride", QStringLiteral("5\u202E, which"), isolated(QStringLiteral("5[U+202E], which"))},
    QuoteCase{"bidiMarksAndIsolates", QStringLiteral("\u200E\u200F\u061C\u2066"),
              isolated(QStringLiteral("[U+200E][U+200F][U+061C][U+2066]"))},
    QuoteCase{"isolateEnd", QStringLiteral("\u2069"), isolated(QStringLiteral("[U+2069]"))},
    QuoteCase{"invisibleSpacesAndJoiners", QStringLiteral("1\u00A02\u200B3\uFEFF"),
              isolated(QStringLiteral("1[U+00A0]2[U+200B]3[U+FEFF]"))},
    QuoteCase{"lineAndParagraphSeparators", QStringLiteral("5\u2028\u2029"), isolated(QStringLiteral("5[U+2028][U+2029]"))},
    QuoteCase{"aFewCombiningMarksStayWithTheirLetter", QStringLiteral("e\u0301\u0323x"), isolated(QStringLiteral("e\u0301\u0323x"))},
    QuoteCase{"thousandsOfCombiningMarksAreOneTooLongCluster", u'1' + repeated(QStringLiteral("\u0301"), 16000),
              isolated(QStringLiteral("\u2026")) + QStringLiteral(" (16,001 characters)")},
    QuoteCase{"marksAfterShownDigits", QStringLiteral("12") + repeated(QStringLiteral("\u0301"), 4000),
              isolated(QStringLiteral("1\u2026")) + QStringLiteral(" (4,002 characters)")},
    QuoteCase{"emojiInWholeClusters", repeated(QStringLiteral("\U0001F44D\U0001F3FD"), 12),
              isolated(repeated(QStringLiteral("\U0001F44D\U0001F3FD"), 8) + u'\u2026') + QStringLiteral(" (24 characters)")},
    QuoteCase{"familyEmojiKeepsItsJoiners", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
              isolated(QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"))},
    QuoteCase{"fullWidthDigits", QStringLiteral("\uFF11\uFF12\uFF13"), isolated(QStringLiteral("\uFF11\uFF12\uFF13"))},
    QuoteCase{"arabicIndicDigits", QStringLiteral("\u0661\u0662\u0663"), isolated(QStringLiteral("\u0661\u0662\u0663"))},
    QuoteCase{"hebrewText", QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), isolated(QStringLiteral("\u05E9\u05DC\u05D5\u05DD"))}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RefusedTextQuote, LengthIsWrittenTheLocaleWay)
{
    const QString quote = RefusedTextQuote::quote(kMegabyte, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_TRUE(quote.endsWith(QStringLiteral("(1\u00A0048\u00A0576 characters)"))) << quote.toStdString();
}

} // namespace
} // namespace Tetrafor
