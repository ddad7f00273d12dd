// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "MessageText.h"

#include "RefusedTextQuote.h"

#include <QCoreApplication>
#include <QStringList>

namespace Tetrafor {

// Writes the core's messages out as sentences for the window. The arguments are written first,
// then the translated pattern is copied with its placeholders filled. An argument can itself be a
// message, so argumentText and messageText call each other until no message is left inside.
QString textOf(Text id)
{
    // translate takes C strings, so these copies supply the terminating null and live until the
    // call returns.
    const std::string context(kTextContext);
    const std::string source(sourceOf(id));
    return QCoreApplication::translate(context.c_str(), source.c_str());
}

namespace {

QString numberText(const Number& number, const QLocale& locale)
{
    QLocale written = locale;
    if (!number.grouped)
        written.setNumberOptions(written.numberOptions() | QLocale::OmitGroupSeparator);
    return written.toString(number.value, 'f', number.fractionDigits);
}

QString argumentText(const Argument& argument, const QLocale& locale)
{
    switch (argument.kind) {
    case Argument::Kind::Verbatim: return QString::fromStdString(argument.text);
    case Argument::Kind::Number: return numberText(argument.number, locale);
    case Argument::Kind::Quote: return RefusedTextQuote::quote(QString::fromStdString(argument.text), locale);
    case Argument::Kind::Message: return messageText(argument.message.front(), locale);
    }
    return {};
}

} // namespace

QString messageText(const Message& message, const QLocale& locale)
{
    QStringList arguments;
    for (const Argument& argument : message.arguments)
        arguments << argumentText(argument, locale);
    const QString pattern = textOf(message.text);
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const qsizetype n = pattern[i + 1].unicode() - u'1';
            // With two arguments, "%3" gives n = 2, which is not below 2, so the percent sign is
            // copied as it stands and the digit follows on the next turn.
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace Tetrafor
