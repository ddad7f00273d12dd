// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QLocale>
#include <QString>

namespace Tetrafor {

// How a report shows a text that a box refused, whatever the text holds: a
// short, fixed number of its characters in whole grapheme clusters, then an
// ellipsis and the text's full length in characters (code points). Control
// characters (NUL included), line breaks, unusual spaces and invisible or
// direction-changing marks are shown as their code, "[U+202E]", and the
// quote is a bidi isolate, so it can neither hide itself nor reorder the
// sentence around it. The work is bounded by the quote's size, not the
// text's.
class RefusedTextQuote {
public:
    // At most this many UTF-16 units of the quote's body, codes included.
    static constexpr qsizetype kMaxShown = 32;

    static QString quote(const QString& text, const QLocale& locale);
};

} // namespace Tetrafor
