// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace Tetrafor {

void installTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    // The texts are written in English; other languages come from :/i18n.
    if (translator->load(QLocale(), QStringLiteral("tetrafor"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace Tetrafor
