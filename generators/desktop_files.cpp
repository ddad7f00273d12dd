// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Writes the menu entry and the AppStream description in every language of
// the program's translations:
//
//   tetrafor_desktop_files DESKTOP.in METAINFO.in OUT_DIR FILE.ts...
//
// Each @KEY@ of the templates (data/DesktopTexts.h) becomes the English text;
// after it follow the finished translations of the .ts files: for the menu
// entry a Key[language]= line, for AppStream the same element with xml:lang.
#include "DesktopTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

using Translations = QMap<QString, QMap<QString, QString>>; // language -> source -> translation

// Ends the whole run with a failing status, so the functions below return nothing to say that they
// failed.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "tetrafor_desktop_files: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

// Adds one file's translations to the shared map. The reader goes forward only, so language,
// context and source hold what was last seen until the translation that belongs to them arrives.
void readTranslations(const QString& path, Translations& translations)
{
    QXmlStreamReader xml(readAll(path));
    QString language;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            // Only the part before the underscore is kept: "sk_SK" becomes "sk". Files that share
            // it fill one map, and the later file wins for the same source.
            language = xml.attributes().value(QLatin1String("language")).toString().section(u'_', 0, 0);
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before the text, because readElementText moves the reader on to the end tag. A
            // finished translation has no type; Qt Linguist marks the others, as "unfinished" for
            // example.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            if (context == QLatin1String(Tetrafor::kDesktopTextContext) && type.isEmpty() && !text.isEmpty())
                translations[language][source] = text;
        }
    }
    // atEnd() is true after a parse error too, so the loop alone does not tell a whole file from a
    // broken one.
    if (xml.hasError() || language.isEmpty())
        fail(path + QStringLiteral(": ") + (language.isEmpty() ? QStringLiteral("no language") : xml.errorString()));
}

QString xmlEscaped(QString text)
{
    // The ampersand goes first: later, it would turn the "&lt;" made from "<" into "&amp;lt;".
    return text.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
}

// One line of a template, written once in English and once per language that
// has the text translated.
QString expand(const QString& line, const Translations& translations, bool xml)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z_0-9]+)@"));
    // Matches the first placeholder of the line only; a line without one is copied once, for all
    // languages.
    const QRegularExpressionMatch found = placeholder.match(line);
    if (!found.hasMatch())
        return line + u'\n';
    const char* source = nullptr;
    for (const Tetrafor::DesktopText& text : Tetrafor::kDesktopTexts) {
        if (found.captured(1) == QLatin1String(text.key))
            source = text.source;
    }
    // A key that kDesktopTexts lacks stops the run, so no raw placeholder is written in its place.
    if (!source)
        fail(QStringLiteral("no text for ") + found.captured(0));
    // Works on a fresh copy each time, so the captured position, which counts from the start of
    // the template's line, holds for every language.
    auto written = [&](const QString& text) {
        QString out = line;
        return out.replace(found.capturedStart(), found.capturedLength(), xml ? xmlEscaped(text) : text);
    };
    QString out = written(QString::fromUtf8(source)) + u'\n';
    // QMap goes through its keys in order, so the languages come out sorted however the .ts files
    // were listed.
    for (auto language = translations.begin(); language != translations.end(); ++language) {
        const QString translated = language->value(QString::fromUtf8(source));
        if (translated.isEmpty())
            continue;
        QString line = written(translated);
        if (xml) {
            // The first ">" must close the opening tag, so the template keeps that tag on the
            // placeholder's line.
            const qsizetype tagEnd = line.indexOf(u'>');
            line.insert(tagEnd, QStringLiteral(" xml:lang=\"%1\"").arg(language.key()));
        } else {
            // Comment=@COMMENT@ becomes Comment[sk]=... for "sk". The first "=" is the key's own,
            // so one inside the translation does no harm.
            const qsizetype equals = line.indexOf(u'=');
            line.insert(equals, u'[' + language.key() + u']');
        }
        out += line + u'\n';
    }
    return out;
}

void write(const QString& templatePath, const QString& directory, const Translations& translations)
{
    const bool xml = templatePath.endsWith(QLatin1String(".xml.in"));
    QString out;
    const QStringList lines = readAll(templatePath).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A file that ends in a newline splits into one empty piece too many; expand would make a
        // blank line of it.
        if (i + 1 == lines.size() && lines[i].isEmpty())
            break;
        out += expand(lines[i], translations, xml);
    }
    // Drops the ".in" that a template's name must end with.
    const QString name = QFileInfo(templatePath).fileName().chopped(3);
    QFile file(QDir(directory).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0)
        fail(QStringLiteral("cannot write ") + file.fileName());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The count includes the program's name, so four means no .ts file at all: the output is then
    // English only.
    if (arguments.size() < 4)
        fail(QStringLiteral("usage: tetrafor_desktop_files DESKTOP.in METAINFO.in OUT_DIR FILE.ts..."));
    Translations translations;
    // Every language is read before the first write, since both outputs draw on the same map.
    for (const QString& path : arguments.mid(4))
        readTranslations(path, translations);
    write(arguments[1], arguments[3], translations);
    write(arguments[2], arguments[3], translations);
    return EXIT_SUCCESS;
}
