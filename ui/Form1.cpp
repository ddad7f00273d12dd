// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Form1.h"

#include "Canvas.h"
#include "CanvasAccessible.h"
#include "ControlTable.h"
#include "CoordinateBox.h"
#include "CoordinateEntry.h"
#include "Coverage.h"
#include "ErrorReport.h"
#include "RefusedTextQuote.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Tetrafor {

// The desktop's half of a row of kControls, in the same order: the field
// that holds the control and the handler its click runs.
struct ControlRow {
    // clang-format spaces pointers to members as if they were products.
    // clang-format off
    using Field = std::variant<Canvas* Form1::*, CoordinateBox* Form1::*, QPushButton* Form1::*>;
    // clang-format on
    Field field;
    void (Form1::*clicked)();

    static const std::array<ControlRow, kControls.size()> table;
};

namespace {

constexpr QSize kClientSize(kClientWidth, kClientHeight);

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// "the x of corner C": the box as the report names it.
QString boxPhrase(std::size_t index)
{
    const QString corner(QChar(u'A' + static_cast<char16_t>(index / 2)));
    return index % 2 == 0 ? Form1::tr("the x of corner %1").arg(corner) : Form1::tr("the y of corner %1").arg(corner);
}

// The two font-bearing buttons ask for this family; where it is missing,
// Qt's font substitution picks the nearest one installed.
QFont largeButtonFont() { return QFont(QStringLiteral("Microsoft Sans Serif"), 15); }

// What a screen reader speaks and a tooltip shows. A box is named by the
// corner and axis it holds, in the same words as the report uses; a button
// by its label, with what it does (and its shortcut) as its description.
void describe(QWidget* control, const ControlSpec& row)
{
    if (qobject_cast<CoordinateBox*>(control)) {
        const auto named = std::find(kCoordinateBoxes.begin(), kCoordinateBoxes.end(), row.name);
        const auto index = static_cast<std::size_t>(named - kCoordinateBoxes.begin());
        const QString corner(QChar(u'A' + static_cast<char16_t>(index / 2)));
        control->setAccessibleName(
            index % 2 == 0 ? Form1::tr("x of corner %1").arg(corner) : Form1::tr("y of corner %1").arg(corner));
        const QString description = index % 2 == 0
            ? Form1::tr("The x coordinate of corner %1, in whole pixels").arg(corner)
            : Form1::tr("The y coordinate of corner %1, in whole pixels").arg(corner);
        control->setAccessibleDescription(description);
        control->setToolTip(description);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        const QString meaning = Form1::tr(std::string(row.meaning).c_str());
        button->setAccessibleDescription(meaning);
        if (!row.shortcut.empty()) {
            button->setShortcut(QKeySequence(latin1(row.shortcut), QKeySequence::PortableText));
            button->setToolTip(
                Form1::tr("%1 (%2)").arg(meaning, button->shortcut().toString(QKeySequence::NativeText)));
        } else {
            button->setToolTip(meaning);
        }
    } else {
        control->setAccessibleName(Form1::tr("Canvas"));
    }
}

} // namespace

// clang-format off
const std::array<ControlRow, kControls.size()> ControlRow::table{{
    {&Form1::pictureBox1, nullptr},
    {&Form1::A_X, nullptr}, {&Form1::A_Y, nullptr}, {&Form1::B_X, nullptr}, {&Form1::B_Y, nullptr},
    {&Form1::C_X, nullptr}, {&Form1::C_Y, nullptr}, {&Form1::D_X, nullptr}, {&Form1::D_Y, nullptr},
    {&Form1::Kresli_B, &Form1::button1_Click},
    {&Form1::button1, &Form1::button1_Click_1},
    {&Form1::button2, &Form1::button2_Click},
    {&Form1::button3, &Form1::button3_Click},
    {&Form1::button4, &Form1::button4_Click},
    {&Form1::button5, &Form1::button5_Click},
    {&Form1::button6, &Form1::button6_Click},
    {&Form1::button7, &Form1::button7_Click},
    {&Form1::button8, &Form1::button8_Click},
    {&Form1::button9, &Form1::button9_Click},
    {&Form1::button10, nullptr},
}};
// clang-format on

Form1::Form1(QWidget* parent)
    : QWidget(parent)
{
    CanvasAccessible::installFactory();
    InitializeComponent();
    grafika.emplace(*pictureBox1);
    stetec = QBrush(QColor(255, 0, 0));
    describeShape();
}

void Form1::InitializeComponent()
{
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlSpec& spec = kControls[i];
        const ControlRow& row = ControlRow::table[i];
        QWidget* control = std::visit(
            [this](auto field) -> QWidget* {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
                auto* created = new Control(this);
                this->*field = created;
                return created;
            },
            row.field);
        control->setObjectName(latin1(spec.name));
        control->setGeometry(spec.x, spec.y, spec.width, spec.height);
        if (spec.largeFont)
            control->setFont(largeButtonFont());
        if (auto* box = qobject_cast<CoordinateBox*>(control))
            box->setText(latin1(spec.text));
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->setText(latin1(spec.text));
            button->setAutoDefault(false);
            if (row.clicked)
                connect(button, &QPushButton::clicked, this, row.clicked);
        }
        describe(control, spec);
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
    for (std::size_t i = 0; i < kCoordinateBoxes.size(); ++i)
        connect(box(i), &CoordinateBox::pasteRefused, this,
            [this, i](qsizetype wouldHold) { reportRefusedPaste(i, wouldHold); });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // Screen readers announce the window by the program's name, not its title.
    setAccessibleName(tr("Tetrafor"));
    resize(kClientSize);
}

void Form1::button1_Click()
{
    runCommand([this] {
        grafika->clear(Qt::white);
        std::array<std::string, 8> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = box(i)->text().toStdString();
        const QLocale locale;
        setShapeFromTexts(body, texts, {locale.negativeSign().toStdString(), locale.positiveSign().toStdString()});
        grafika->fillPolygon(stetec, body.corners());
    });
}

void Form1::button1_Click_1() { redrawAfter(Step::MoveLeft); }
void Form1::button2_Click() { redrawAfter(Step::MoveRight); }
void Form1::button3_Click() { redrawAfter(Step::MoveDown); }
void Form1::button4_Click() { redrawAfter(Step::MoveUp); }
void Form1::button5_Click() { redrawAfter(Step::TurnPlus); }
void Form1::button6_Click() { redrawAfter(Step::TurnMinus); }
void Form1::button7_Click() { redrawAfter(Step::Enlarge); }
void Form1::button8_Click() { redrawAfter(Step::Shrink); }

void Form1::button9_Click()
{
    runCommand([this] { grafika->fillPolygon(stetec, body.corners()); });
}

void Form1::redrawAfter(Step step)
{
    runCommand([this, step] {
        grafika->clear(Qt::white);
        body.apply(step);
        grafika->fillPolygon(stetec, body.corners());
    });
}

// The one place where a command's errors stop: an exception that reached
// Qt's event loop would end the program.
void Form1::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const CoordinateError& error) {
        reportInvalidCoordinate(error);
    } catch (const std::exception& error) {
        reportFailure(QString::fromStdString(error.what()));
    } catch (...) {
        reportFailure(tr("An unknown error occurred."));
    }
    describeShape();
}

// The shape in words, as the canvas's description: setting it tells screen
// readers that it changed, while the focus stays on the button pressed.
void Form1::describeShape()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    auto number = [&locale](float value) -> QString {
        if (std::isnan(value))
            return tr("undefined");
        if (std::isinf(value))
            return value > 0 ? tr("infinity") : tr("minus infinity");
        if (std::fabs(value) < 1e6f) {
            const double tenths = std::round(static_cast<double>(value) * 10.0) / 10.0;
            return locale.toString(tenths == 0.0 ? 0.0 : tenths, 'f', tenths == std::trunc(tenths) ? 0 : 1);
        }
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(value)))));
        const double mantissa = std::round(static_cast<double>(value) / std::pow(10.0, exponent) * 100.0) / 100.0;
        return tr("%1 times 10 to the power of %2").arg(locale.toString(mantissa, 'g', 3), locale.toString(exponent));
    };
    QStringList corners;
    for (std::size_t i = 0; i < body.corners().size(); ++i) {
        const PointF& p = body.corners()[i];
        corners << tr("%1 (%2, %3)").arg(QChar(u'A' + static_cast<char16_t>(i)), number(p.X), number(p.Y));
    }
    QString where;
    switch (placement(body.corners(), pictureBox1->width(), pictureBox1->height())) {
    case Placement::Wholly: where = tr("The shape is wholly on the canvas."); break;
    case Placement::Partly: where = tr("The shape is partly on the canvas."); break;
    case Placement::NotAtAll: where = tr("The shape is not on the canvas."); break;
    }
    pictureBox1->setAccessibleDescription(corners.join(tr(", ")) + tr(". ") + where);
}

// The boxes in reading order, the order of kCoordinateBoxes.
CoordinateBox* Form1::box(std::size_t index) const
{
    // clang-format off
    static constexpr std::array<CoordinateBox* Form1::*, 8> fields{
        &Form1::A_X, &Form1::A_Y, &Form1::B_X, &Form1::B_Y, &Form1::C_X, &Form1::C_Y, &Form1::D_X, &Form1::D_Y};
    // clang-format on
    static_assert(fields.size() == kCoordinateBoxes.size());
    return this->*fields.at(index);
}

// The sentence is made here, from the refusal's parts; the refused text is
// quoted so that no text, however long or strange, can take the report over.
void Form1::reportInvalidCoordinate(const CoordinateError& error)
{
    const auto named = std::find(kCoordinateBoxes.begin(), kCoordinateBoxes.end(), error.box());
    const auto index = static_cast<std::size_t>(named - kCoordinateBoxes.begin());
    if (named == kCoordinateBoxes.end()) {
        reportFailure(QString::fromStdString(error.what()));
        return;
    }
    const QString quoted = RefusedTextQuote::quote(QString::fromStdString(error.text()), QLocale());
    const QString details = error.why() == ParseStatus::RangeError
        ? tr("The box for %1 holds %2, which is outside %3.")
              .arg(boxPhrase(index), quoted, QStringLiteral("\u22122147483648 \u2026 2147483647"))
        : tr("The box for %1 holds %2, which is not a whole number.").arg(boxPhrase(index), quoted);
    if (!askContinue(tr("The coordinate was not accepted."), details))
        return;
    box(index)->setFocus(Qt::OtherFocusReason);
    box(index)->selectAll();
}

void Form1::reportRefusedPaste(std::size_t index, qsizetype wouldHold)
{
    ErrorReport report(QMessageBox::Information, windowTitle(), tr("The text was not pasted."),
        tr("The box for %1 takes at most %2 characters; with the pasted text it would hold %3.")
            .arg(boxPhrase(index), QLocale().toString(CoordinateBox::kMaxLength), QLocale().toString(wouldHold)),
        this);
    report.setObjectName(QStringLiteral("pasteReport"));
    report.addButton(QMessageBox::Ok);
    report.exec();
}

void Form1::reportFailure(const QString& what) { askContinue(tr("The command could not be completed."), what); }

// Offers to go on working or to quit, the way a desktop program reports an
// error it did not expect. Returns true when the user goes on.
bool Form1::askContinue(const QString& text, const QString& details)
{
    ErrorReport report(QMessageBox::Warning, windowTitle(), text, details, this);
    report.setObjectName(QStringLiteral("errorReport"));
    QPushButton* goOn = report.addButton(tr("&Continue"), QMessageBox::AcceptRole);
    QPushButton* quit = report.addButton(tr("&Quit"), QMessageBox::DestructiveRole);
    goOn->setObjectName(QStringLiteral("continueButton"));
    quit->setObjectName(QStringLiteral("quitButton"));
    report.setDefaultButton(goOn);
    report.setEscapeButton(goOn);
    report.exec();
    if (report.clickedButton() == quit) {
        close();
        QCoreApplication::quit();
        return false;
    }
    return true;
}

} // namespace Tetrafor
