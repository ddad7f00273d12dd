// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "RefusedTextQuote.h"

#include "MessageText.h"

#include <QTextBoundaryFinder>

namespace Tetrafor {

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

// Characters that would be invisible, or would act on the text around them,
// if shown as themselves.
bool shownAsCode(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:       // NUL, tab, line feed, DEL ...
    case QChar::Other_Format:        // LRM, RLO, zero-width space, soft hyphen ...
    case QChar::Other_Surrogate:     // half of a broken pair
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    case QChar::Separator_Space: // no-break and other spaces the box refuses
        return c != U' ';
    default: return false;
    }
}

QString shown(QStringView cluster)
{
    QString out;
    const QList<uint> codes = cluster.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const auto c = static_cast<char32_t>(codes[i]);
        // A joiner inside a cluster joins what is around it (the people of a
        // family emoji); only a dangling one is invisible.
        const bool joining = c == U'\u200D' && i + 1 < codes.size();
        if (shownAsCode(c) && !joining)
            out += QStringLiteral("[U+%1]").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

qsizetype codePoints(const QString& text)
{
    qsizetype lowSurrogates = 0;
    for (const QChar c : text)
        lowSurrogates += c.isLowSurrogate() ? 1 : 0;
    return text.size() - lowSurrogates;
}

} // namespace

QString RefusedTextQuote::quote(const QString& text, const QLocale& locale)
{
    // Segmenting a prefix is enough: only the clusters that end inside it
    // can be shown, and it keeps a megabyte of text from costing anything.
    constexpr qsizetype kWindow = 4 * kMaxShown;
    const QStringView window = QStringView(text).left(kWindow);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    QString body;
    qsizetype start = 0;
    bool whole = text.isEmpty();
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        if (end == window.size() && window.size() < text.size())
            break; // this cluster may go on past the window
        const QString piece = shown(window.mid(start, end - start));
        if (body.size() + piece.size() > kMaxShown)
            break;
        body += piece;
        start = end;
        if (end == text.size())
            whole = true;
    }

    QString quoted = QString(kFirstStrongIsolate) + u'"' + body;
    if (!whole) {
        return quoted + u'\u2026' + u'"' + kPopDirectionalIsolate + u' '
            + messageText({Text::CharacterCount, {Argument::of(Number{double(codePoints(text)), 0, true})}}, locale);
    }
    return quoted + u'"' + kPopDirectionalIsolate;
}

} // namespace Tetrafor
