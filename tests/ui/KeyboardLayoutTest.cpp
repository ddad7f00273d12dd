// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Shortcuts on the keyboard layouts learners have, pressed as real keys on a
// real X server: the run's layout is set (setxkbmap) before the program
// starts, and xdotool presses each key of tests/keyboard-layouts.json with
// Alt, on the key that carries it in that layout. On Wayland, whose headless
// compositor has no keyboard, the keys come as its platform hands them over.
#include "CommandButton.h"
#include "ControlTable.h"
#include "MainWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using namespace Tetrafor;

QJsonObject layoutNamed(const QString& name)
{
    QFile file(QStringLiteral(TETRAFOR_TEST_DATA_DIR "/keyboard-layouts.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue layout : QJsonDocument::fromJson(file.readAll()).object().value("layouts").toArray()) {
        if (layout.toObject().value("name").toString() == name)
            return layout.toObject();
    }
    return {};
}

// The rows of a US keyboard's keys that shortcuts use, each with XKB's
// letter for it and the Linux code of its first key (input-event-codes.h).
struct KeyRow {
    const char* keys;
    char xkbRow;
    int firstLinuxCode;
};
constexpr KeyRow kKeyRows[]{
    {"1234567890", 'E', 2}, {"QWERTYUIOP", 'D', 16}, {"ASDFGHJKL", 'C', 30}, {"ZXCVBNM", 'B', 44}};

// The row and the place in it of the key that the browser's code names
// (KeyZ, Digit9).
std::optional<std::pair<const KeyRow*, int>> keyAt(const QString& code)
{
    const QString key = code.mid(code.startsWith(QLatin1String("Digit")) ? 5 : 3);
    for (const KeyRow& row : kKeyRows) {
        if (const qsizetype at = QLatin1String(row.keys).indexOf(key); key.size() == 1 && at >= 0)
            return std::pair{&row, static_cast<int>(at)};
    }
    return std::nullopt;
}

// XKB's name of the key at a place that the browser's code names: its row
// and number, as on a US keyboard (AE09, AB01).
QString xkbKeyName(const QString& code)
{
    const auto key = keyAt(code);
    return key
        ? QStringLiteral("A%1%2").arg(QChar::fromLatin1(key->first->xkbRow)).arg(key->second + 1, 2, 10, QChar(u'0'))
        : QString();
}

// Linux's code of the key at a place that the browser's code names.
int linuxKeyCode(const QString& code)
{
    const auto key = keyAt(code);
    return key ? key->first->firstLinuxCode + key->second : 0;
}

const QString kSaid = QStringLiteral("(said)");

// Counts the times the window says the shape: its announcer shows itself.
class SaidCounter : public QObject {
public:
    explicit SaidCounter(QStringList& ran)
        : ran_(ran)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ran_ << kSaid;
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList& ran_;
};

std::size_t rowOfShortcutKey(const std::string& key)
{
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (splitShortcut(kControls[row].shortcut).key == key)
            return row;
    }
    ADD_FAILURE() << "no control has the key " << key;
    return 0;
}

// What Alt and a key of the table runs, as the table says: a command's
// button and then its shape said, or the shape said alone.
QStringList expectedRuns(const QString& runs)
{
    QStringList expected;
    if (runs == QLatin1String(splitShortcut(kSayShapeShortcut).key.data()))
        expected << kSaid;
    else if (!runs.isEmpty())
        expected << QString::fromLatin1(kControls[rowOfShortcutKey(runs.toStdString())].name) << kSaid;
    return expected;
}

// What a program prints, once it has ended well.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(KeyboardLayout, AltAndTheKeyRunWhatItsLabelSays)
{
    const QString name = qEnvironmentVariable("TETRAFOR_KEYBOARD_LAYOUT");
    if (name.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server whose layout is TETRAFOR_KEYBOARD_LAYOUT's";
    const QJsonObject layout = layoutNamed(name);
    ASSERT_FALSE(layout.isEmpty()) << name.toStdString();

    // The table is held to the server's own keymap: each keysym is what the
    // key at its place types without Shift.
    const QString keymap
        = run(QStringLiteral("xkbcomp"), {QStringLiteral("-xkb"), qEnvironmentVariable("DISPLAY"), QStringLiteral("-")})
              .value_or(QString())
              .simplified();
    ASSERT_FALSE(keymap.isEmpty());
    for (const QJsonValue entry : layout.value("keys").toArray()) {
        const QJsonArray key = entry.toArray();
        // key <AE09> { type= "…", symbols[Group1]= [ iacute, 9, … ] }: the first level of the first group.
        const QRegularExpression place(
            QStringLiteral("key <%1> \\{[^}]*?(?<![A-Za-z])\\[ *([^, \\]]+)").arg(xkbKeyName(key[2].toString())));
        const QRegularExpressionMatch found = place.match(keymap);
        EXPECT_EQ(found.captured(1), key[0].toString())
            << name.toStdString() << ": " << key[2].toString().toStdString();
    }

    MainWindow form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // What ran, in order: each button's command, and each time the shape was
    // said (after every command, as its key comes up, and by the key that
    // asks for it alone).
    QStringList ran;
    for (CommandButton* button : form.findChildren<CommandButton*>())
        QObject::connect(button, &CommandButton::triggered, &form, [&ran, button] { ran << button->objectName(); });
    SaidCounter said(ran);
    form.findChild<QWidget*>(QStringLiteral("shapeAnnouncer"))->installEventFilter(&said);

    // Every key is followed by Alt+Left, which is the same key on every
    // layout: once its command has run, whatever the key ran has run before.
    const QString moveLeft = QString::fromLatin1(kControls[rowOfShortcutKey("Left")].name);
    const QStringList marker{moveLeft, kSaid};
    for (const QJsonValue entry : layout.value("keys").toArray()) {
        const QJsonArray key = entry.toArray();
        const QStringList expected = expectedRuns(key[3].toString()) + marker;
        ran.clear();
        ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), "alt+" + key[0].toString()}));
        ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+Left")}));
        const bool marked
            = QTest::qWaitFor([&] { return ran.size() >= 2 && ran.mid(ran.size() - 2) == marker; }, 20000);
        ASSERT_TRUE(marked) << "Alt+Left never ran; what ran: " << ran.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(ran, expected) << name.toStdString() << ": Alt and the key that types "
                                 << key[1].toString().toStdString() << " at " << key[2].toString().toStdString();
    }
}

// On Wayland as on X the platform says where a key lies (its Linux code),
// and a Ukrainian learner's Alt and the key labelled Z, which types "я", is
// Alt+Z: the keys of the table's Ukrainian layout as the platform hands
// them to the window, what each types and the code of its place. (A
// headless compositor has no keyboard to press them on.)
TEST(KeyboardLayout, WhereAKeyLiesCountsOnWaylandAsOnX)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        GTEST_SKIP() << "the " << platform.toStdString() << " platform gives no Linux key codes";
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Given to the form itself: a box would ask the compositor's text input,
    // which a seat without a keyboard does not have.
    QWidget* focused = &form;
    QStringList ran;
    for (CommandButton* button : form.findChildren<CommandButton*>())
        QObject::connect(button, &CommandButton::triggered, &form, [&ran, button] { ran << button->objectName(); });
    SaidCounter said(ran);
    form.findChild<QWidget*>(QStringLiteral("shapeAnnouncer"))->installEventFilter(&said);
    auto press = [&](int key, int linuxCode, const QString& text) {
        // X's and evdev's codes differ by 8, on Wayland as on X.
        const auto scanCode = static_cast<quint32>(linuxCode + 8);
        QKeyEvent down(QEvent::KeyPress, key, Qt::AltModifier, scanCode, 0, 0, text);
        QCoreApplication::sendEvent(focused, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::AltModifier, scanCode, 0, 0, text);
        QCoreApplication::sendEvent(focused, &up);
    };
    const QString moveLeft = QString::fromLatin1(kControls[rowOfShortcutKey("Left")].name);
    const QStringList marker{moveLeft, kSaid};
    const QJsonObject layout = layoutNamed(QStringLiteral("uk"));
    ASSERT_FALSE(layout.isEmpty());
    for (const QJsonValue entry : layout.value("keys").toArray()) {
        const QJsonArray key = entry.toArray();
        const QString typed = key[1].toString();
        const int code = linuxKeyCode(key[2].toString());
        ASSERT_NE(code, 0) << key[2].toString().toStdString();
        ran.clear();
        // Qt names a letter's key by its capital.
        press(static_cast<int>(typed.toUpper().toUcs4().value(0)), code, typed);
        press(Qt::Key_Left, 105, QString());
        const bool marked = QTest::qWaitFor([&] { return ran.size() >= 2 && ran.mid(ran.size() - 2) == marker; });
        ASSERT_TRUE(marked) << "Alt+Left never ran; what ran: " << ran.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(ran, expectedRuns(key[3].toString()) + marker)
            << platform.toStdString() << ": Alt and the key that types " << typed.toStdString() << " at "
            << key[2].toString().toStdString();
    }
}

} // namespace
