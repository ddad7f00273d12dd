// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Tetrafor {

namespace {

bool install(QCoreApplication& application, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void installTranslation(QCoreApplication& application)
{
    // The texts are written in English; other languages come from :/i18n.
    if (!install(application, QStringLiteral("tetrafor"), QStringLiteral(":/i18n")))
        return;
    // Qt's own words in the same language, where Debian's qt6-translations-l10n
    // has them: the keys' names in the shortcuts a screen reader reads out
    // ("Alt+Vľavo", not "Alt+Left"), the standard buttons.
    install(application, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace Tetrafor
