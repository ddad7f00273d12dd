// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Texts.h"

#include <QLocale>
#include <QString>

namespace Tetrafor {

// A text of the core in the user's language (the translator installed).
QString textOf(Text id);

// A message of the core written out: its text in the user's language, each
// %n replaced once by its argument (an argument that holds "%2" stays as it
// is), numbers in the locale's digits and signs, quotes by RefusedTextQuote.
QString messageText(const Message& message, const QLocale& locale = QLocale());

} // namespace Tetrafor
