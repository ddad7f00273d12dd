// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "MainWindow.h"

#include "Canvas.h"
#include "CanvasAccessible.h"
#include "CommandButton.h"
#include "ControlTable.h"
#include "ControlWords.h"
#include "CoordinateBox.h"
#include "ErrorReport.h"
#include "MessageText.h"
#include "OutlineStyle.h"
#include "ShapeAnnouncer.h"
#include "ShortcutKeys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

namespace Tetrafor {

namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A key pressed with Alt (and perhaps Shift, which a layout may need for a
// digit), read as the core reads shortcuts: what it types, and its place
// where the platform gives Linux key codes.
std::optional<KeyTarget> shortcutTarget(const QKeyEvent& event)
{
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier)
        return std::nullopt;
    const int key = event.key();
    QString typed;
    if (key < Qt::Key_Escape) {
        const auto character = static_cast<char32_t>(key);
        typed = QString::fromUcs4(&character, 1);
    } else {
        typed = QKeySequence(key).toString(QKeySequence::PortableText);
    }
    const QString platform = QGuiApplication::platformName();
    const bool linuxKeyCodes = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    const std::string_view place
        = linuxKeyCodes ? keyAtLinuxPlace(static_cast<int>(event.nativeScanCode()) - 8) : std::string_view{};
    return altKeyTarget(typed.toStdString(), place);
}

// The form was laid out for a font of 11 pixels (a character cell of 5 by
// 13): it keeps that size in the desktop's family, whatever size the desktop
// asks for, so that every label and box holds its text. Larger text comes
// with the desktop's scale, which scales the whole form.
constexpr int kFormFontPixels = 11;

// The two font-bearing buttons ask for this family; where it is missing,
// Qt's font substitution picks the nearest one installed.
QFont largeButtonFont() { return QFont(QStringLiteral("Microsoft Sans Serif"), 15); }

// What a screen reader speaks and a tooltip shows, as the core words it;
// shortcuts are written as the desktop writes keys.
void describe(QWidget* control, const ControlSpec& spec)
{
    const std::string_view tableShortcut = spec.kind == ControlKind::Canvas ? kSayShapeShortcut : spec.shortcut;
    QString shortcut;
    if (!tableShortcut.empty()) {
        const QKeySequence keys(latin1(tableShortcut), QKeySequence::PortableText);
        if (auto* button = qobject_cast<QPushButton*>(control))
            button->setShortcut(keys);
        shortcut = keys.toString(QKeySequence::NativeText);
    }
    const ControlWords words = controlWords(spec, shortcut.toStdString());
    control->setAccessibleName(messageText(words.name));
    if (words.description)
        control->setAccessibleDescription(messageText(*words.description));
    if (words.tooltip)
        control->setToolTip(messageText(*words.tooltip));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    CanvasAccessible::installFactory();
    createControls();
    announcer_ = new ShapeAnnouncer(this);
    showExercise();
    // The shortcuts are read here, before Qt's own matching, which knows a
    // key only by what it types: on a Slovak keyboard Alt+9 would need Shift.
    qApp->installEventFilter(this);
}

// A shortcut's key is claimed when Qt asks whether the focused control wants
// it, so that Qt does not match it too, and runs when it arrives.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A key coming up anywhere, a report included, ends a held shortcut:
    // its last command is then said.
    if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        announcer_->keyUp(*static_cast<QKeyEvent*>(event));
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    const std::optional<KeyTarget> target = shortcutTarget(*static_cast<QKeyEvent*>(event));
    if (!target)
        return false;
    event->accept();
    if (type == QEvent::KeyPress) {
        announcer_->keyDown(*static_cast<QKeyEvent*>(event));
        pressKey(*target);
    }
    return true;
}

void MainWindow::pressKey(const KeyTarget& target)
{
    if (target.sayShape)
        announcer_->announce(canvas_->accessibleDescription());
    else if (CommandButton* button = buttons_.at(target.row))
        button->pressByKey();
}

void MainWindow::createControls()
{
    QFont formFont = font();
    formFont.setPixelSize(kFormFontPixels);
    setFont(formFont);
    auto* outlined = new OutlineStyle;
    outlined->setParent(this);
    QWidget* previous = nullptr;
    std::size_t boxes = 0;
    for (const ControlSpec& spec : kControls) {
        QWidget* control = nullptr;
        switch (spec.kind) {
        case ControlKind::Canvas: control = canvas_ = new Canvas(this); break;
        case ControlKind::CoordinateBox: {
            auto* box = new CoordinateBox(this);
            box->setText(latin1(spec.text));
            const std::size_t index = boxes++;
            boxes_.at(index) = box;
            connect(box, &CoordinateBox::pasteRefused, this,
                [this, index](qsizetype wouldHold) { showRefusedPaste(index, wouldHold); });
            control = box;
            break;
        }
        case ControlKind::Button: {
            auto* button = new CommandButton(latin1(spec.text), this);
            buttons_.at(static_cast<std::size_t>(&spec - kControls.data())) = button;
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, button, &CommandButton::triggered);
            connect(button, &CommandButton::triggered, this, [this, &spec] { runCommand(spec); });
            control = button;
            break;
        }
        }
        if (spec.kind != ControlKind::Canvas)
            control->setStyle(outlined);
        control->setObjectName(latin1(spec.name));
        control->setGeometry(spec.x, spec.y, spec.width, spec.height);
        if (spec.largeFont)
            control->setFont(largeButtonFont());
        describe(control, spec);
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // Screen readers announce the window by the program's name, not its title.
    setAccessibleName(textOf(Text::ProgramName));
    resize(kClientWidth, kClientHeight);
}

// The one place where a command's errors stop: an exception that reached
// Qt's event loop would end the program. The exercise itself never throws;
// what could is reading the boxes or showing its answer.
void MainWindow::runCommand(const ControlSpec& control)
{
    try {
        const Outcome outcome = exercise_.run(control.command, readsBoxes(control.command) ? boxTexts() : BoxTexts{},
            {QLocale().negativeSign().toStdString(), QLocale().positiveSign().toStdString()});
        if (!outcome.ran)
            return;
        const QString shape = showExercise();
        // A report speaks for itself; otherwise the new shape is said.
        if (!outcome.report)
            announcer_->announce(shape);
        if (outcome.report && askContinue(*outcome.report) && outcome.report->box) {
            CoordinateBox* box = boxes_.at(*outcome.report->box);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
    } catch (...) {
        reportFailure(std::current_exception());
    }
}

void MainWindow::reportFailure(std::exception_ptr error) noexcept
{
    try {
        Message details{Text::UnknownError, {}};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            details = {Text::None, {Argument::verbatim(e.what())}};
        } catch (...) {
        }
        askContinue({Text::CommandFailed, std::move(details), std::nullopt});
    } catch (...) {
        // Not even the report could be shown: the window goes on as it is.
    }
}

// The picture on the canvas, and what it shows in words as the canvas's
// description: setting it tells screen readers that it changed, while the
// focus stays on the button pressed.
QString MainWindow::showExercise()
{
    canvas_->setPicture(exercise_.picture());
    QString shape = messageText(exercise_.canvasInWords());
    canvas_->setAccessibleDescription(shape);
    return shape;
}

BoxTexts MainWindow::boxTexts() const
{
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = boxes_[i]->text().toStdString();
    return texts;
}

void MainWindow::showRefusedPaste(std::size_t box, qsizetype wouldHold)
{
    const Report report = refusedPasteReport(box, static_cast<std::size_t>(wouldHold));
    ErrorReport dialog(
        QMessageBox::Information, windowTitle(), textOf(report.title), messageText(report.details), this);
    dialog.setObjectName(QStringLiteral("pasteReport"));
    dialog.addButton(QMessageBox::Ok);
    dialog.exec();
    takeFocusBack();
}

// Keys go back to the window once a report has closed. A window manager does
// this by itself; on X without one the focus would stay with the closed
// report, and the shortcuts would do nothing until the window was clicked.
void MainWindow::takeFocusBack()
{
    if (isVisible())
        activateWindow();
}

// Offers to go on working or to quit, the way a desktop program reports an
// error it did not expect. Returns true when the user goes on.
bool MainWindow::askContinue(const Report& report)
{
    ErrorReport dialog(QMessageBox::Warning, windowTitle(), textOf(report.title), messageText(report.details), this);
    dialog.setObjectName(QStringLiteral("errorReport"));
    QPushButton* goOn = dialog.addButton(textOf(Text::Continue), QMessageBox::AcceptRole);
    QPushButton* quit = dialog.addButton(textOf(Text::Quit), QMessageBox::DestructiveRole);
    goOn->setObjectName(QStringLiteral("continueButton"));
    quit->setObjectName(QStringLiteral("quitButton"));
    dialog.setDefaultButton(goOn);
    dialog.setEscapeButton(goOn);
    dialog.exec();
    if (dialog.clickedButton() == quit) {
        close();
        QApplication::quit();
        return false;
    }
    takeFocusBack();
    return true;
}

} // namespace Tetrafor
