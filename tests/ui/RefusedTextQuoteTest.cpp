// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "RefusedTextQuote.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tetrafor {
namespace {

// Runs RefusedTextQuote::quote over cases built from a JSON table and compares each result with a
// string assembled here, then checks the table itself and the grouping of a long length. The
// locale is fixed so that the expected digits don't depend on the machine.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// A case of the table that the page's tests read too.
struct QuoteCase {
    std::string name;
    QString text;
    QString expected;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

QJsonObject quoteTable()
{
    QFile file(QStringLiteral(TETRAFOR_TEST_DATA_DIR "/refused-text-quotes.json"));
    // An unreadable file yields no cases; the size check in TheTableIsReadAndAgreesWithTheBound
    // then fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::vector<QuoteCase> quoteCases()
{
    std::vector<QuoteCase> cases;
    for (const QJsonValue value : quoteTable()[QStringLiteral("cases")].toArray()) {
        const QJsonObject c = value.toObject();
        // Prefix "a", piece "bc" and times 3 give "abcbcbc"; take 4 cuts that to "abcb". Without
        // times, the piece appears once.
        QString text = c[QStringLiteral("prefix")].toString()
            + c[QStringLiteral("piece")].toString().repeated(c[QStringLiteral("times")].toInt(1));
        if (c.contains(QStringLiteral("take")))
            text.truncate(c[QStringLiteral("take")].toInt());
        QString expected = u'\u2068' + (u'"' + c[QStringLiteral("body")].toString() + u'"') + u'\u2069';
        // A length of 1234 appends " (1,234 characters)", outside the isolate.
        if (c.contains(QStringLiteral("length")))
            expected += QStringLiteral(" (%1 characters)").arg(kEnglish.toString(c[QStringLiteral("length")].toInt()));
        cases.push_back({c[QStringLiteral("name")].toString().toStdString(), text, expected});
    }
    return cases;
}

class RefusedTextQuoteTable : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(RefusedTextQuoteTable, ShowsAShortVisibleIsolatedQuote)
{
    const QuoteCase& c = GetParam();
    const QString quote = RefusedTextQuote::quote(c.text, kEnglish);
    EXPECT_EQ(quote.toStdString(), c.expected.toStdString());
}

// Names become test name suffixes, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextQuoteTable, ::testing::ValuesIn(quoteCases()), [](const auto& info) { return info.param.name; });

TEST(RefusedTextQuote, TheTableIsReadAndAgreesWithTheBound)
{
    EXPECT_GE(quoteCases().size(), 20u);
    EXPECT_EQ(quoteTable()[QStringLiteral("maxShown")].toInt(), RefusedTextQuote::kMaxShown);
}

// The repeats make 1048580 characters, trimmed to 1048576.
const QString kMegabyte = QStringLiteral("123456789\n").repeated(104858).left(1048576);

TEST(RefusedTextQuote, LengthIsWrittenTheLocaleWay)
{
    const QString quote = RefusedTextQuote::quote(kMegabyte, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_TRUE(quote.endsWith(QStringLiteral("(1\u00A0048\u00A0576 characters)"))) << quote.toStdString();
}

} // namespace
} // namespace Tetrafor
