// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

class QCoreApplication;

namespace Tetrafor {

// Installs the program's texts in the user's language (from the locale:
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG), one of the translations built into
// the program (core/i18n/), English where there is none; with them, Qt's own
// translation of its words (key names) in that language, where installed.
void installTranslation(QCoreApplication& application);

} // namespace Tetrafor
