// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "MainWindow.h"
#include "ControlTable.h"
#include "CoordinateBox.h"
#include "Coverage.h"
#include "MessageText.h"
#include "ModalDialogGuard.h"
#include "OutlineStyle.h"
#include "ShapeAnnouncer.h"
#include "StepGoldens.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
// GoogleTest prints a QString as it reads.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace Tetrafor {
namespace {

constexpr QRect kCanvasRect(
    kControls.front().x, kControls.front().y, kControls.front().width, kControls.front().height);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// The canvas in device pixels, all of one colour.
QImage plain(QRgb color, double ratio)
{
    QImage picture(kCanvasRect.size() * ratio, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// White, with the device pixels of the polygon in red, as the core decides
// them at that ratio.
QImage whiteWith(const Shape::Corners& corners, double ratio)
{
    QImage picture = plain(kWhite, ratio);
    std::vector<Span> spans;
    filledSpans(corners, picture.width(), picture.height(), spans, ratio);
    for (const Span& s : spans) {
        for (int x = s.x0; x < s.x1; ++x)
            picture.setPixel(x, s.y, kRed);
    }
    return picture;
}

// The window as a user meets it: shown, exposed, controls found by name.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<MainWindow>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T = QWidget> T* control(const char* name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char* button) const { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

    void type(const char* box, const QString& text) const
    {
        auto* edit = control<QLineEdit>(box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // What the canvas shows, as painted into the window.
    QImage canvas() const
    {
        QApplication::processEvents();
        return form->grab(kCanvasRect).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the canvas must show, at the ratio of the screen the window is on.
    QImage plain(QRgb color) const { return Tetrafor::plain(color, form->devicePixelRatio()); }
    QImage whiteWith(const Shape::Corners& corners) const
    {
        return Tetrafor::whiteWith(corners, form->devicePixelRatio());
    }
    QImage whiteWithRect(QRect red) const
    {
        const auto l = static_cast<float>(red.left()), t = static_cast<float>(red.top());
        const auto r = l + red.width(), b = t + red.height();
        return whiteWith({{{l, t}, {r, t}, {r, b}, {l, b}}});
    }

    // Keys and focus belong to the active window; on X without a window
    // manager nothing activates it by itself.
    void activate() const
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    std::unique_ptr<MainWindow> form;
};

// Every device pixel exactly as expected: no blur, no smoothing, no
// enlarged canvas pixels.
::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " instead of "
                                             << expected.width() << "x" << expected.height();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " device pixels differ, the first at (" << first.x() << ", "
                                         << first.y() << "): " << std::hex << actual.pixel(first) << " instead of "
                                         << expected.pixel(first);
}

// Runs `act` on the modal report once it is shown and active (keyboard
// mnemonics only work in the active window; after a second it acts anyway),
// while the command that opened it waits. Should the report still be open two seconds later, it is closed and
// the test fails instead of hanging.
class ReportWatcher {
public:
    explicit ReportWatcher(std::function<void(QMessageBox*)> act)
        : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }
    bool seen() const { return seen_; }
    bool answered() const { return seen_ && !stuck_; }
    const QString& text() const { return text_; }
    const QStringList& buttons() const { return buttons_; }
    QAccessible::Role role() const { return role_; }
    const QString& accessibleName() const { return accessibleName_; }

private:
    void poll()
    {
        auto* report = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (seen_) {
            if (report && report->isVisible() && acted_.hasExpired(2000)) {
                stuck_ = true;
                report->done(QDialog::Rejected);
            }
            return;
        }
        if (!report || !report->isVisible())
            return;
        if (!shown_.isValid())
            shown_.start();
        if (QApplication::activeWindow() != report && !shown_.hasExpired(1000))
            return;
        seen_ = true;
        text_ = report->text() + "\n" + report->informativeText();
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(report)) {
            role_ = accessible->role();
            accessibleName_ = accessible->text(QAccessible::Name);
        }
        for (QAbstractButton* b : report->buttons())
            buttons_ << b->text();
        acted_.start();
        act_(report);
    }

    Testing::ExpectingDialog expecting_;
    std::function<void(QMessageBox*)> act_;
    QTimer timer_;
    QElapsedTimer shown_;
    QElapsedTimer acted_;
    bool seen_ = false;
    bool stuck_ = false;
    QString text_;
    QStringList buttons_;
    QAccessible::Role role_ = QAccessible::NoRole;
    QString accessibleName_;
};

// --- Layout -----------------------------------------------------------------

// What the window should hold, row by row of the table of controls (whose
// own test keeps the window's controls at their places).
struct ControlCase {
    const char* name;
    const char* className;
    QRect geometry;
    const char* text; // for boxes and buttons
};

std::vector<ControlCase> layoutOfTheTable()
{
    std::vector<ControlCase> layout;
    for (const ControlSpec& c : kControls) {
        // The table's names and texts are string literals, ended by a null.
        const char* className = c.kind == ControlKind::Canvas ? "Tetrafor::Canvas"
            : c.kind == ControlKind::CoordinateBox            ? "Tetrafor::CoordinateBox"
                                                              : "Tetrafor::CommandButton";
        layout.push_back({c.name.data(), className, {c.x, c.y, c.width, c.height},
            c.kind == ControlKind::Canvas ? nullptr : c.text.data()});
    }
    return layout;
}

const std::vector<ControlCase> kLayout = layoutOfTheTable();

QString textOf(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    return {};
}

TEST_F(Window, HasTheTablesControlsAtTheirPlaces)
{
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Form1");
    EXPECT_EQ(form->size(), QSize(kClientWidth, kClientHeight));
    for (const ControlCase& c : kLayout) {
        QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.className) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        EXPECT_TRUE(w->isVisible()) << c.name;
        if (c.text) {
            EXPECT_EQ(textOf(w), QString::fromLatin1(c.text)) << c.name;
        }
    }
    // Besides the table's, only what a screen reader hears after a command:
    // nothing to see, nothing to reach.
    QList<QWidget*> children = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    auto* announcer = form->findChild<QWidget*>(QStringLiteral("shapeAnnouncer"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(announcer, nullptr);
    EXPECT_TRUE(announcer->size().isEmpty());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    children.removeOne(announcer);
    EXPECT_EQ(children.size(), qsizetype(kControls.size()));
}

TEST_F(Window, OnlyThePlusAndMinusButtonsHaveTheLargeFont)
{
    for (const ControlSpec& c : kControls) {
        const QFont font = control(c.name.data())->font();
        const bool large = c.largeFont;
        EXPECT_EQ(font.family() == "Microsoft Sans Serif", large) << c.name;
        if (large) {
            EXPECT_EQ(font.pointSize(), 15);
        } else {
            EXPECT_EQ(font, form->font()) << c.name;
        }
    }
}

TEST_F(Window, TabVisitsTheControlsInTableOrderAndNeverTheCanvas)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    control("A_X")->setFocus();
    for (std::size_t i = 1; i < std::size(kLayout); ++i) {
        EXPECT_EQ(QApplication::focusWidget(), control(kLayout[i].name)) << "step " << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), control("A_X")) << "wraps around past the canvas";
    EXPECT_EQ(control("pictureBox1")->focusPolicy(), Qt::NoFocus);
}

TEST_F(Window, ResizingMovesAndResizesNothing)
{
    for (QSize size : {QSize(1200, 900), QSize(300, 200), QSize(832, 614)}) {
        form->resize(size);
        QApplication::processEvents();
        for (const ControlCase& c : kLayout)
            EXPECT_EQ(control(c.name)->geometry(), c.geometry)
                << c.name << " at " << size.width() << "x" << size.height();
    }
}

// --- Canvas and commands ------------------------------------------------------

TEST_F(Window, CanvasStartsWithTheWindowBackgroundNotWhite)
{
    const QImage picture = canvas();
    const QRgb background = form->palette().color(QPalette::Window).rgb();
    ASSERT_NE(background, kWhite) << "the test needs a background that is not white";
    EXPECT_TRUE(samePixels(picture, plain(background)));
}

TEST_F(Window, KresliFillsTheStartingSquareInRedOnWhite)
{
    click("Kresli_B");
    EXPECT_TRUE(samePixels(canvas(), whiteWithRect({100, 100, 100, 100})));
}

struct CommandCase {
    const char* button;
    Shape::Corners after; // the shape after "kresli" on the starting square, then the button
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.button; }

class Commands : public Window, public ::testing::WithParamInterface<CommandCase> {};

// Every button of the table, and the square after its step (the goldens').
std::vector<CommandCase> commandCases()
{
    std::vector<CommandCase> cases;
    for (const ControlSpec& c : kControls) {
        if (c.kind == ControlKind::Button && c.command != Command::Draw) {
            const auto step = stepOf(c.command);
            cases.push_back({c.name.data(), step ? Goldens::afterOneStep(*step) : Goldens::kSquare});
        }
    }
    return cases;
}

TEST_P(Commands, ClearChangeAndFill)
{
    click("Kresli_B");
    click(GetParam().button);
    EXPECT_TRUE(samePixels(canvas(), whiteWith(GetParam().after)));
    // The boxes are never written by a command, and "kresli" returns to them.
    for (const ControlCase& c : kLayout) {
        if (qobject_cast<QLineEdit*>(control(c.name))) {
            EXPECT_EQ(textOf(control(c.name)), QString::fromLatin1(c.text)) << c.name;
        }
    }
    click("Kresli_B");
    EXPECT_TRUE(samePixels(canvas(), whiteWithRect({100, 100, 100, 100})));
}

// A learner without a mouse: Space on the focused button runs its command
// once, on the key's release as on its press (a button that clicked on both
// would step twice).
TEST_P(Commands, SpaceOnTheFocusedButtonRunsItOnce)
{
    activate();
    click("Kresli_B");
    auto* button = control<QPushButton>(GetParam().button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(samePixels(canvas(), whiteWith(GetParam().after)));
}

INSTANTIATE_TEST_SUITE_P(EachButton, Commands, ::testing::ValuesIn(commandCases()),
    [](const auto& info) { return std::string(info.param.button); });

// Space in a box is a space of its text, not a command, and a space after
// the number is read as the number.
TEST_F(Window, SpaceInABoxTypesASpaceAndRunsNothing)
{
    activate();
    click("Kresli_B");
    const QImage drawn = canvas();
    auto* box = control<QLineEdit>("A_X");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->text(), QStringLiteral("100 "));
    EXPECT_TRUE(samePixels(canvas(), drawn));
    click("Kresli_B");
    EXPECT_TRUE(samePixels(canvas(), whiteWithRect({100, 100, 100, 100})));
}

TEST_F(Window, ShapeButtonsBeforeTheFirstDrawLeaveTheCanvasWhite)
{
    for (const char* button : {"button5", "button7", "button1"}) {
        click(button);
        EXPECT_TRUE(samePixels(canvas(), whiteWith({}))) << button;
    }
}

TEST_F(Window, Button9FillsWithoutClearingAndButton10DoesNothing)
{
    const QImage untouched = canvas();
    click("button10");
    EXPECT_TRUE(samePixels(canvas(), untouched));

    // The shape starts at the origin, so refilling shows nothing and does not clear.
    click("button9");
    EXPECT_TRUE(samePixels(canvas(), untouched));

    // Typing changes nothing until "kresli"; refill draws the shape as it is.
    click("Kresli_B");
    type("A_X", "0");
    click("button9");
    EXPECT_TRUE(samePixels(canvas(), whiteWithRect({100, 100, 100, 100})));
}

TEST_F(Window, PictureSurvivesHidingAndShowing)
{
    click("Kresli_B");
    click("button2");
    form->hide();
    QApplication::processEvents();
    form->showMinimized();
    form->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    control("pictureBox1")->repaint();
    EXPECT_TRUE(samePixels(canvas(), whiteWithRect({103, 100, 100, 100})));
}

// What a screenshot after "kresli" and two turns shows: the exact rule at
// device resolution, so on a high-DPI screen the edge of the turned square
// moves by single device pixels from row to row, never in canvas-pixel blocks.
TEST_F(Window, TurnedSquareIsExactAtDeviceResolution)
{
    click("Kresli_B");
    click("button5");
    click("button5");
    Shape shape;
    const Shape::Corners square{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
    for (std::size_t i = 0; i < square.size(); ++i)
        shape.setCorner(i, square[i]);
    shape.apply(Step::TurnPlus);
    shape.apply(Step::TurnPlus);
    const QImage picture = canvas();
    EXPECT_TRUE(samePixels(picture, whiteWith(shape.corners())));

    int oddSteps = 0;
    int previousLeft = -1;
    for (int y = 0; y < picture.height(); ++y) {
        int left = 0;
        while (left < picture.width() && picture.pixel(left, y) != kRed)
            ++left;
        if (left < picture.width() && previousLeft >= 0 && std::abs(left - previousLeft) % 2 == 1)
            ++oddSteps;
        previousLeft = left < picture.width() ? left : -1;
    }
    EXPECT_GT(oddSteps, 0);
}

TEST_F(Window, RealScreenShowsTheSameRedPixels)
{
    if (form->devicePixelRatio() != 1)
        GTEST_SKIP() << "grabWindow takes device pixels; the rendering is checked by the other tests";
    click("Kresli_B");
    // The window system shows the new picture a moment after the command.
    const QImage expected = whiteWithRect({100, 100, 100, 100});
    QImage onScreen;
    const bool shown = QTest::qWaitFor([&] {
        onScreen = form->screen()
                       ->grabWindow(
                           form->winId(), kCanvasRect.x(), kCanvasRect.y(), kCanvasRect.width(), kCanvasRect.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
        return onScreen.isNull() || samePixels(onScreen, expected);
    });
    if (onScreen.isNull())
        GTEST_SKIP() << "this platform cannot grab the screen";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(samePixels(onScreen, expected));
}

TEST_F(Window, HugeAndNonFiniteCornersNeverCrashOrLie)
{
    // Corners at the ends of the 32-bit range: the canvas is wholly inside.
    type("A_X", "-2147483648");
    type("A_Y", "-2147483648");
    type("B_X", "2147483647");
    type("B_Y", "-2147483648");
    type("C_X", "2147483647");
    type("C_Y", "2147483647");
    type("D_X", "-2147483648");
    type("D_Y", "2147483647");
    click("Kresli_B");
    const QImage allRed = plain(kRed);
    EXPECT_TRUE(samePixels(canvas(), allRed));

    // Enlarging about the top-left corner until the far corners overflow,
    // which takes about 1360 presses from 2^32.
    for (int i = 0; i < 60; ++i)
        click("button7");
    EXPECT_TRUE(samePixels(canvas(), allRed));
    for (int i = 0; i < 1340; ++i)
        click("button7");
    EXPECT_TRUE(samePixels(canvas(), whiteWith({}))) << "corners at infinity fill nothing";
    click("button5");
    click("button9");
    EXPECT_TRUE(samePixels(canvas(), whiteWith({}))) << "NaN corners fill nothing";
}

// Moving the window to a screen of another device pixel ratio renders the
// same picture again at the new resolution, without any command. Needs the
// offscreen platform with two screens (tests/ui/two-screens.json).
TEST_F(Window, MovingToAScreenOfAnotherRatioRendersTheSameShapeAgain)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        GTEST_SKIP() << "needs two screens of different device pixel ratios";
    click("Kresli_B");
    click("button5");
    const Shape::Corners& turned = Goldens::fromTheSquare("turnPlus");
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        form->windowHandle()->setScreen(screen);
        form->move(screen->geometry().topLeft() + QPoint(20, 20));
        const double ratio = screen->devicePixelRatio();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->devicePixelRatio() == ratio; }));
        EXPECT_TRUE(samePixels(canvas(), Tetrafor::whiteWith(turned, ratio))) << "at ratio " << ratio;
    }
    // The picture is still the shape's: refilling changes nothing, and the
    // next command goes on from the same shape.
    click("button9");
    EXPECT_TRUE(samePixels(canvas(), Tetrafor::whiteWith(turned, screens[1]->devicePixelRatio())));
}

// --- A desktop program: screen readers, tooltips, high DPI, fonts -------------

struct AccessibleCase {
    const char* control;
    const char* name;
    const char* description;
    const char* toolTip; // for the controls that take focus
    const char* keyBinding;
};

// Boxes are named as the report names them; buttons by their labels, with
// what they do and their shortcut apart from the name, so nothing is spoken
// twice.
// clang-format off
const AccessibleCase kAccessible[] = {
    {"pictureBox1", "Canvas", "Nothing is drawn yet.", "Say the shape again (Alt+W)", nullptr},
    {"A_X", "x of corner A", "In whole pixels", "The x coordinate of corner A, in whole pixels", nullptr},
    {"A_Y", "y of corner A", "In whole pixels", "The y coordinate of corner A, in whole pixels", nullptr},
    {"B_X", "x of corner B", "In whole pixels", "The x coordinate of corner B, in whole pixels", nullptr},
    {"B_Y", "y of corner B", "In whole pixels", "The y coordinate of corner B, in whole pixels", nullptr},
    {"C_X", "x of corner C", "In whole pixels", "The x coordinate of corner C, in whole pixels", nullptr},
    {"C_Y", "y of corner C", "In whole pixels", "The y coordinate of corner C, in whole pixels", nullptr},
    {"D_X", "x of corner D", "In whole pixels", "The x coordinate of corner D, in whole pixels", nullptr},
    {"D_Y", "y of corner D", "In whole pixels", "The y coordinate of corner D, in whole pixels", nullptr},
    {"Kresli_B", "kresli, Draw the quadrilateral from the coordinates", "Alt+K", "Draw the quadrilateral from the coordinates (Alt+K)", "Alt+K"},
    {"button1", "dolava, Move 3 pixels left", "Alt+Left", "Move 3 pixels left (Alt+Left)", "Alt+Left"},
    {"button2", "doprava, Move 3 pixels right", "Alt+Right", "Move 3 pixels right (Alt+Right)", "Alt+Right"},
    {"button3", "dola, Move 3 pixels down", "Alt+Down", "Move 3 pixels down (Alt+Down)", "Alt+Down"},
    {"button4", "hore, Move 3 pixels up", "Alt+Up", "Move 3 pixels up (Alt+Up)", "Alt+Up"},
    {"button5", "+, Turn clockwise about A", "Alt+P", "Turn clockwise about A (Alt+P)", "Alt+P"},
    {"button6", "-, Turn anticlockwise about A", "Alt+M", "Turn anticlockwise about A (Alt+M)", "Alt+M"},
    {"button7", "zvacsi, Enlarge about A", "Alt+Z", "Enlarge about A (Alt+Z)", "Alt+Z"},
    {"button8", "zmensi, Shrink about A", "Alt+N", "Shrink about A (Alt+N)", "Alt+N"},
    {"button9", "button9, Fill the shape again without clearing", "Alt+9", "Fill the shape again without clearing (Alt+9)", "Alt+9"},
    {"button10", "button10, Does nothing", "", "", nullptr},
};
// clang-format on

// A screen reader reads a box by ranges of its text, not always from the
// start: each range is exactly the characters asked for.
TEST_F(Window, ABoxGivesScreenReadersTheRangeOfTextAsked)
{
    type("B_X", QStringLiteral("12345"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control("B_X"));
    ASSERT_NE(box, nullptr);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 5);
    const struct {
        int start, end;
        const char* said;
    } ranges[] = {{0, 5, "12345"}, {0, 2, "12"}, {1, 3, "23"}, {2, 5, "345"}, {4, 5, "5"}, {3, 3, ""}};
    for (const auto& r : ranges)
        EXPECT_EQ(text->text(r.start, r.end), QString::fromLatin1(r.said)) << r.start << "-" << r.end;
}

TEST_F(Window, ScreenReadersHearWhatEachControlHoldsOrDoes)
{
    if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C)
        GTEST_SKIP() << "the English texts";
    for (const AccessibleCase& c : kAccessible) {
        QWidget* w = control(c.control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr) << c.control;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
        EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8(c.description)) << c.control;
        if (c.toolTip) {
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.toolTip)) << c.control;
        }
        if (auto* actions = accessible->actionInterface()) {
            const QStringList bindings = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
            EXPECT_EQ(bindings.value(0), QString::fromUtf8(c.keyBinding ? c.keyBinding : "")) << c.control;
        }
    }
}

// The window is a frame named after the program (its title stays "Form1"),
// the canvas an image whose description is the shape.
TEST_F(Window, RolesForScreenReaders)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), form->accessibleName());
    EXPECT_FALSE(form->accessibleName().isEmpty());
    EXPECT_EQ(form->windowTitle(), "Form1");

    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(control("pictureBox1"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Graphic);
    auto* image = static_cast<QAccessibleImageInterface*>(canvas->interface_cast(QAccessible::ImageInterface));
    ASSERT_NE(image, nullptr);
    click("Kresli_B");
    EXPECT_EQ(image->imageDescription(), canvas->text(QAccessible::Description));
    EXPECT_EQ(image->imageSize(), kCanvasRect.size());
}

// After every command the canvas describes the shape in words, and screen
// readers are told, while the focus stays on the button that was pressed.
// (That screen readers are told of each change is checked through AT-SPI,
// by tests/a11y: Qt passes accessibility events on only to a running bridge.)
class ShapeInWords : public Window {
protected:
    void SetUp() override
    {
        Window::SetUp();
        activate();
    }

    QString description() const { return control("pictureBox1")->accessibleDescription(); }

    // Presses a button from the keyboard, as a screen-reader user does.
    void press(const char* button)
    {
        auto* b = control<QPushButton>(button);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    }
};

TEST_F(ShapeInWords, EachCommandTellsWhereTheCornersAre)
{
    if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C)
        GTEST_SKIP() << "the English texts";
    const struct {
        const char* button;
        const char* described;
    } steps[] = {
        {"Kresli_B",
            "Wholly on the canvas. A at 100, 100, B at 200, 100, C at 200, 200, D at 100, 200. "
            "Width 100, height 100."},
        {"button7",
            "Wholly on the canvas. A at 100, 100, B at 205, 100, C at 205, 205, D at 100, 205. "
            "Width 105, height 105."},
        // Rounded to tenths: B at 199.866, 132.431 and so on.
        {"button5",
            "Wholly on the canvas. A at 100, 100, B at 199 point 9, 132 point 4, C at 167 point 4, 232 point 3, D at "
            "67 point 6, 199 point 9. "
            "Width 132 point 3, height 132 point 3."},
        {"button1",
            "Wholly on the canvas. A at 97, 100, B at 196 point 9, 132 point 4, C at 164 point 4, 232 point 3, D at 64 "
            "point 6, 199 point 9. "
            "Width 132 point 3, height 132 point 3."},
    };
    for (const auto& step : steps) {
        press(step.button);
        EXPECT_EQ(description(), QString::fromUtf8(step.described)) << step.button;
        EXPECT_EQ(QApplication::focusWidget(), control(step.button)) << "the focus stays on the button";
    }
}

TEST_F(ShapeInWords, FarCornersInfinityAndAFailedDrawAreSaid)
{
    if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C)
        GTEST_SKIP() << "the English texts";
    type("A_X", "-2147483648");
    type("B_X", "2147483647");
    type("C_X", "2147483647");
    click("Kresli_B");
    EXPECT_EQ(description(),
        QStringLiteral(
            "Partly on the canvas, only D inside. "
            "A at -2 point 1 times 10 to the power of 9, 100, B at 2 point 1 times 10 to the power of 9, 100, "
            "C at 2 point 1 times 10 to the power of 9, 200, D at 100, 200. "
            "Width 4 point 3 times 10 to the power of 9, height 100."));
    for (int i = 0; i < 1400; ++i)
        click("button7");
    EXPECT_TRUE(description().contains(QStringLiteral("infinity"))) << description().toStdString();
    EXPECT_TRUE(description().startsWith(QStringLiteral("Not on the canvas."))) << description().toStdString();
    // Turning infinite corners twice leaves infinity minus infinity.
    click("button5");
    click("button5");
    EXPECT_TRUE(description().contains(QStringLiteral("undefined"))) << description().toStdString();

    // A failed draw: A is set from its boxes, the rest stays, and it is said
    // with the canvas it cleared.
    type("A_X", "10");
    type("A_Y", "20");
    type("B_X", "x");
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Escape); });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    EXPECT_TRUE(description().startsWith(
        QStringLiteral("The canvas was cleared and nothing is drawn. A took the new values. The corners are now "
                       "A at 10, 20, B at ")))
        << description().toStdString();
}

// Each command has a shortcut that works wherever the focus is, even in a
// box, where Alt with letters and arrows means nothing else.
struct ShortcutCase {
    const char* name;
    Qt::Key key;
    Shape::Corners after; // after "kresli" on the starting square
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class Shortcuts : public Window, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, RunTheirCommandFromAnyFocus)
{
    activate();
    click("Kresli_B");
    click("button10");
    auto* box = control<QLineEdit>("C_Y");
    box->setFocus();
    QTest::keyClick(box, GetParam().key, Qt::AltModifier);
    // At once: the key's own turn of the event loop has run the command.
    EXPECT_TRUE(samePixels(canvas(), whiteWith(GetParam().after)));
    EXPECT_EQ(control<QLineEdit>("C_Y")->text(), "200") << "the key went to the command, not to the box";
}

// On a Czech or Slovak keyboard a digit takes Shift: a learner who holds it
// with Alt for Alt+9 asks for the refill all the same. The refill shows
// after a "kresli" that stopped at a refused box, which left the canvas
// white and the square as it was.
TEST_F(Window, AltAndShiftWithTheDigitRunsTheRefill)
{
    activate();
    click("Kresli_B");
    type("B_X", "x");
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Escape); });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    ASSERT_TRUE(samePixels(canvas(), whiteWith({})));
    QTest::keyClick(control<QLineEdit>("B_X"), Qt::Key_9, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(samePixels(canvas(), whiteWithRect({100, 100, 100, 100})));
}

// The shape in words that an exercise of its own gives after these commands,
// as the window says it.
QString wordsAfter(std::initializer_list<Command> commands)
{
    Exercise exercise;
    for (Command command : commands)
        exercise.run(command, {"100", "100", "200", "100", "200", "200", "100", "200"});
    return messageText(exercise.shapeInWords());
}

// A shortcut's command has run when its key press has been handled, not a
// moment later: a click right after it cannot overtake it, and a key pressed
// again at once (as a held key repeats) runs it again. (A button clicked by
// its shortcut 100 ms later let the click run first, dropped the presses in
// between, and could change the picture after the learner had looked.)
TEST_F(Window, ShortcutsRunTheirCommandsAtOnceAndInTheirOrder)
{
    activate();
    click("Kresli_B");
    QTest::keyClick(form.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(), wordsAfter({Command::Draw, Command::TurnPlus}));
    click("button2");
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(),
        wordsAfter({Command::Draw, Command::TurnPlus, Command::MoveRight}));

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(),
        wordsAfter(
            {Command::Draw, Command::TurnPlus, Command::MoveRight, Command::Shrink, Command::Shrink, Command::Shrink}));
    // Nothing more runs later by itself.
    QTest::qWait(300);
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(),
        wordsAfter(
            {Command::Draw, Command::TurnPlus, Command::MoveRight, Command::Shrink, Command::Shrink, Command::Shrink}));
    EXPECT_FALSE(control<QPushButton>("button8")->isDown()) << "the pressed look ends";
}

// A shortcut held down: the window runs its command at every repeat, and a
// screen reader is told only the last shape, once, as the key comes up (or,
// if its release never reaches the window, a moment after the last repeat).
TEST_F(Window, AHeldShortcutIsSaidOnceAsItsKeyComesUp)
{
    activate();
    click("Kresli_B");
    auto* announcer = form->findChild<QWidget*>(QStringLiteral("shapeAnnouncer"));
    ASSERT_NE(announcer, nullptr);
    int said = 0;
    QString last;
    struct Counter : QObject {
        std::function<void()> shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                shown();
            return QObject::eventFilter(watched, event);
        }
    } counter;
    counter.shown = [&] {
        ++said;
        last = announcer->accessibleName();
    };
    announcer->installEventFilter(&counter);
    auto key = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_P, Qt::AltModifier, QStringLiteral("p"), repeat);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), &event);
    };

    for (const bool releaseArrives : {true, false}) {
        said = 0;
        key(QEvent::KeyPress, false);
        for (int i = 0; i < 5; ++i) {
            // The third repeat's release passes for the key's own, as on a
            // busy X server, where its press is a moment late.
            key(QEvent::KeyRelease, i != 2);
            key(QEvent::KeyPress, i != 2);
        }
        // Held on, past the time a release waits for a press.
        QTest::qWait(3 * kReleaseSettleMs);
        EXPECT_EQ(said, 0) << "said while the key is held";
        if (releaseArrives) {
            key(QEvent::KeyRelease, false);
            EXPECT_TRUE(QTest::qWaitFor([&] { return said > 0; }, 5000))
                << "the last shape is said as the key comes up";
            EXPECT_EQ(said, 1);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return said > 0; }, 10000)) << "the last shape is said in the end";
            EXPECT_EQ(said, 1);
        }
        EXPECT_EQ(last, control("pictureBox1")->accessibleDescription());
    }
    // Six turns each time, and a click is said at once.
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(),
        wordsAfter({Command::Draw, Command::TurnPlus, Command::TurnPlus, Command::TurnPlus, Command::TurnPlus,
            Command::TurnPlus, Command::TurnPlus, Command::TurnPlus, Command::TurnPlus, Command::TurnPlus,
            Command::TurnPlus, Command::TurnPlus, Command::TurnPlus}));
    said = 0;
    click("button2");
    EXPECT_EQ(said, 1);
}

// Every shortcut of the table, pressed as the key its text names.
std::vector<ShortcutCase> shortcutCases()
{
    std::vector<ShortcutCase> cases;
    for (const ControlSpec& c : kControls) {
        if (c.shortcut.empty())
            continue;
        const QKeySequence keys(
            QString::fromLatin1(c.shortcut.data(), qsizetype(c.shortcut.size())), QKeySequence::PortableText);
        const auto step = stepOf(c.command);
        cases.push_back({c.name.data(), keys[0].key(), step ? Goldens::afterOneStep(*step) : Goldens::kSquare});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachCommand, Shortcuts, ::testing::ValuesIn(shortcutCases()),
    [](const auto& info) { return std::string(info.param.name); });

// --- Languages ---------------------------------------------------------------

// The table of the program's languages (tests/languages.json), which the
// page's tests read too.
QJsonObject languageTable()
{
    QFile file(QStringLiteral(TETRAFOR_TEST_DATA_DIR "/languages.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The row of the locale the tests run in (ctest runs this once per row):
// English under the C locale.
QString runningLanguage()
{
    return QLocale().language() == QLocale::C ? QStringLiteral("en") : QLocale().name().section(u'_', 0, 0);
}

TEST_F(Window, TextsFollowTheLocale)
{
    const QJsonObject table = languageTable();
    ASSERT_TRUE(table.contains(runningLanguage())) << runningLanguage().toStdString();
    const QJsonObject row = table[runningLanguage()].toObject();
    const auto* kresli = control<QPushButton>("Kresli_B");
    EXPECT_EQ(kresli->text(), "kresli") << "labels stay as they are";
    EXPECT_EQ(kresli->accessibleName(), "kresli, " + row["drawMeaning"].toString());
    EXPECT_EQ(control("A_X")->accessibleName(), row["xOfCornerA"].toString());
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(), row["startingShape"].toString());
    // The shortcut as a screen reader reads it, with Qt's own key names.
    EXPECT_EQ(control("button1")->accessibleDescription(), row["moveLeftKeys"].toString());

    type("C_X", "12.5");
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Escape); });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    EXPECT_EQ(watcher.text(), row["notAccepted"].toString() + u'\n' + row["refusedCX"].toString());
    QStringList buttons;
    for (const QJsonValue b : row["buttons"].toArray())
        buttons << b.toString();
    EXPECT_EQ(watcher.buttons(), buttons);

    // Numbers in the locale's own writing.
    type("C_X", "200");
    click("Kresli_B");
    click("button5");
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(), row["turnedShape"].toString());
}

// A dialog that no test expects fails the test that opened it at once, by
// name, instead of waiting for ctest's timeout.
TEST(ModalDialogGuard, FailsTheTestAtOnceNamingTheDialog)
{
    EXPECT_NONFATAL_FAILURE(
        {
            QMessageBox surprise(QMessageBox::Warning, QStringLiteral("Form1"), QStringLiteral("Surprise"));
            surprise.setObjectName(QStringLiteral("surpriseReport"));
            surprise.exec();
        },
        "an unexpected modal dialog opened: QMessageBox \"surpriseReport\", titled \"Form1\": Surprise");
}

TEST(Languages, EveryLanguageBuiltInHasARowInTheTable)
{
    const QJsonObject table = languageTable();
    const QStringList built = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tetrafor_*.qm")});
    if (built.isEmpty())
        GTEST_SKIP() << "built without Qt's Linguist tools: English only";
    for (const QString& file : built) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        EXPECT_TRUE(table.contains(language)) << file.toStdString();
    }
    EXPECT_EQ(built.size() + 1, table.size() - 1) << "one row for English, one per translation, and the note";
}

// The style draws a label inside the button's contents rectangle, and a
// box's text inside its own, and clips what does not fit there.
// The room a button's style leaves its label.
QRect labelRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

void expectEveryTextHeld(const QWidget& form, const std::string& where)
{
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        const QRect contents = labelRoom(button);
        const QRect text = QFontMetrics(button->font()).boundingRect(button->text());
        EXPECT_LE(text.width(), contents.width()) << where << ": " << button->objectName().toStdString();
        EXPECT_LE(text.height(), contents.height()) << where << ": " << button->objectName().toStdString();
    }
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        EXPECT_LE(QFontMetrics(box->font()).height(), contents.height())
            << where << ": " << box->objectName().toStdString();
    }
}

TEST_F(Window, ButtonLabelsFitTheirButtons) { expectEveryTextHeld(*form, "Qt's default font"); }

// The fonts that learners' desktops hand the program (through Qt's platform
// theme, as the application's font): the form keeps its own size in their
// family, and no label or box cuts its text.
struct DesktopFont {
    const char* desktop;
    const char* family;
    int points;
};

constexpr DesktopFont kDesktopFonts[] = {
    {"GNOME", "Cantarell", 11},
    {"XFCE and MATE", "DejaVu Sans", 10},
    {"DejaVu Sans 11", "DejaVu Sans", 11},
    {"KDE", "Noto Sans", 10},
    {"a 12 pt desktop font", "DejaVu Sans", 12},
    {"a 16 pt desktop font", "Noto Sans", 16},
};

TEST(DesktopFonts, EveryLabelAndBoxHoldsItsText)
{
    const QFont saved = QApplication::font();
    for (const DesktopFont& desktop : kDesktopFonts) {
        QApplication::setFont(QFont(QString::fromLatin1(desktop.family), desktop.points));
        {
            MainWindow form;
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            EXPECT_EQ(QFontInfo(form.font()).family(), QString::fromLatin1(desktop.family))
                << desktop.desktop << ": the font is not installed, and the test would measure another";
            expectEveryTextHeld(form, desktop.desktop);
        }
        QApplication::setFont(saved);
    }
}

// A desktop font that arrives after the window is up (a settings daemon
// that answers late, the learner's new choice), one wider than the form was
// laid out for (expanded, as KDE's font setting can ask): the labels are
// fitted to it then, a label too wide for its button set smaller, never cut;
// and with a narrower font after it, each label has its own size again.
TEST(DesktopFonts, AFontThatArrivesLaterIsFittedToo)
{
    const QFont saved = QApplication::font();
    {
        MainWindow form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QFont expanded(QStringLiteral("DejaVu Sans"), 10);
        expanded.setStretch(QFont::Expanded);
        QApplication::setFont(expanded);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.font().stretch() == QFont::Expanded; }))
            << "the font never reached the form";
        ASSERT_EQ(QFontInfo(form.font()).family(), QStringLiteral("DejaVu Sans")) << "the font is not installed";
        // A case only where the form's font does not fit some label.
        QStringList tooWide;
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            if (QFontMetrics(form.font()).boundingRect(button->text()).width() > labelRoom(button).width())
                tooWide << button->objectName();
        }
        ASSERT_FALSE(tooWide.isEmpty()) << "every label fits the form's font: the case would fit nothing";
        expectEveryTextHeld(form, "DejaVu Sans expanded, arriving after the start");

        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.font().stretch() != QFont::Expanded; }))
            << "the narrower font never reached the form";
        for (const QString& name : tooWide) {
            const auto* button = form.findChild<QPushButton*>(name);
            EXPECT_EQ(QFontInfo(button->font()).pixelSize(), QFontInfo(form.font()).pixelSize())
                << name.toStdString() << " kept the size it had for the wider font";
        }
        expectEveryTextHeld(form, "DejaVu Sans after the expanded one");
    }
    QApplication::setFont(saved);
}

// The font a desktop sets, handed over by its own platform theme (run with
// TETRAFOR_DESKTOP_FONT naming the family the desktop is set to).
TEST(DesktopFonts, TheDesktopsOwnFontReachesTheFormAndFits)
{
    const QString family = qEnvironmentVariable("TETRAFOR_DESKTOP_FONT");
    if (family.isEmpty())
        GTEST_SKIP() << "needs a desktop's platform theme and TETRAFOR_DESKTOP_FONT";
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(QFontInfo(form.font()).family(), family);
    expectEveryTextHeld(form, family.toStdString());
}

// --- Themes: what the screen shows, read back from the X server ------------

// WCAG 2's contrast ratio, from the colours' relative luminances.
double contrast(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Every box and button outlined at 3:1 at least against the window (WCAG
// 1.4.11), on each side, and its text at 4.5:1 against its face (1.4.3).
void expectOutlinesAndTextsStandOut(QWidget& form, const std::string& theme)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The form as the X server holds it, once it shows the window's colour.
    QScreen* shown = form.screen();
    const QPoint at = form.mapToGlobal(QPoint(0, 0)) - shown->geometry().topLeft();
    const QRgb window = form.palette().color(QPalette::Window).rgb();
    // The focused box, and another of its size, whose edges differ once the
    // screen shows the mark of focus.
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr) << theme << ": no box has the focus";
    QLineEdit* unfocused = nullptr;
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
        if (box != focused && box->size() == focused->size())
            unfocused = box;
    }
    ASSERT_NE(unfocused, nullptr);
    auto edge = [](const QImage& image, QWidget* control) {
        const double ratio = image.devicePixelRatio();
        const QPoint from = QPointF(QPointF(control->geometry().topLeft()) * ratio).toPoint();
        std::vector<QRgb> pixels;
        for (int x = 0; x < control->width() * ratio; ++x)
            pixels.push_back(image.pixel(from + QPoint(x, 0)));
        return pixels;
    };
    QImage screen;
    bool painted = false;
    const bool marked = QTest::qWaitFor([&] {
        screen = shown->grabWindow(0, at.x(), at.y(), form.width(), form.height()).toImage();
        painted = !screen.isNull() && screen.pixel(QPoint(4, 4) * screen.devicePixelRatio()) == window;
        return painted && edge(screen, focused) != edge(screen, unfocused);
    });
    ASSERT_TRUE(painted) << theme << ": the screen never showed the form";
    ASSERT_TRUE(marked) << theme << ": " << focused->objectName().toStdString()
                        << " has the focus, and its edge looks like any other box's";
    const double ratio = screen.devicePixelRatio();
    for (QWidget* control : form.findChildren<QWidget*>()) {
        // The focused control too: its edge is where the learner types.
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPushButton*>(control))
            continue;
        const std::string where
            = theme + ": " + control->objectName().toStdString() + (control->hasFocus() ? " (focused)" : "");
        const QRect r(QPointF(control->geometry().topLeft()).toPoint() * ratio, control->size() * ratio);
        // Along the middle half of each side, the strongest of the two
        // outermost rows of pixels.
        auto side = [&](QPoint from, QPoint step, QPoint inward, int length) {
            std::vector<double> strongest;
            for (int i = length / 4; i < length * 3 / 4; ++i) {
                const QPoint at = from + step * i;
                strongest.push_back(
                    std::max(contrast(screen.pixel(at), window), contrast(screen.pixel(at + inward), window)));
            }
            std::nth_element(strongest.begin(), strongest.begin() + strongest.size() / 2, strongest.end());
            return strongest[strongest.size() / 2];
        };
        EXPECT_GE(side(r.topLeft(), {1, 0}, {0, 1}, r.width()), 3.0) << where << ", top";
        EXPECT_GE(side(r.bottomLeft(), {1, 0}, {0, -1}, r.width()), 3.0) << where << ", bottom";
        EXPECT_GE(side(r.topLeft(), {0, 1}, {1, 0}, r.height()), 3.0) << where << ", left";
        EXPECT_GE(side(r.topRight(), {0, 1}, {-1, 0}, r.height()), 3.0) << where << ", right";
        // The face is the commonest colour inside; the text's darkest or
        // lightest pixel is its colour.
        std::map<QRgb, int> counts;
        const QRect inside = r.adjusted(4, 4, -4, -4);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[screen.pixel(x, y)];
        }
        const QRgb face = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
        double text = 1;
        for (const auto& [colour, count] : counts)
            text = std::max(text, contrast(colour, face));
        EXPECT_GE(text, 4.5) << where << ", text";
    }
}

// A palette that the program's tests set, as a desktop's Qt settings would.
QPalette testPalette(bool dark)
{
    const QColor window = dark ? QColor(0x35, 0x35, 0x35) : QColor(Qt::white);
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    QPalette palette(
        text, window, window, window, window, text, text, dark ? QColor(0x2a, 0x2a, 0x2a) : window, window);
    palette.setColor(QPalette::Highlight, dark ? QColor(0x2a, 0x82, 0xda) : QColor(Qt::black));
    palette.setColor(QPalette::HighlightedText, dark ? QColor(Qt::white) : QColor(Qt::white));
    return palette;
}

// Palettes whose text hardly stands out from their window (a theme made by
// hand, a desktop's broken settings): the outlines and the mark of focus
// still do, lighter on a dark window and darker on a light one.
struct FadedPalette {
    const char* what;
    QRgb window, text, highlight;
};

constexpr FadedPalette kFadedPalettes[] = {
    {"dark grey text on a dark window", 0x303030, 0x3a3a3a, 0x2a2a40},
    {"light grey text on a light window", 0xe8e8e8, 0xdedede, 0xd8d8f0},
    {"black text on black", 0x000000, 0x000000, 0x000000},
    {"white text on white", 0xffffff, 0xffffff, 0xffffff},
    {"a highlight the window's own colour", 0x353535, 0xffffff, 0x353535},
};

TEST(Themes, OutlinesStandOutWhereThePalettesTextFades)
{
    for (const FadedPalette& faded : kFadedPalettes) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(faded.window));
        palette.setColor(QPalette::WindowText, QColor(faded.text));
        palette.setColor(QPalette::Highlight, QColor(faded.highlight));
        EXPECT_GE(contrast(OutlineStyle::outlineColor(palette).rgb(), faded.window), 3.0) << faded.what << ", outline";
        EXPECT_GE(contrast(OutlineStyle::focusColor(palette).rgb(), faded.window), 3.0) << faded.what << ", focus";
    }
}

// The desktop's theme, as the run's platform theme hands it over (the tests
// of ctest's themes run this under GTK's Adwaita-dark and HighContrast), and
// Qt's Fusion with a dark and with a black and white palette.
TEST(Themes, OutlinesAndTextsStandOut)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "reads the screen back from an X server";
    const QString theme = qEnvironmentVariable("TETRAFOR_THEME", QStringLiteral("the platform's"));
    {
        MainWindow form;
        form.show();
        expectOutlinesAndTextsStandOut(form, theme.toStdString());
    }
    if (qEnvironmentVariableIsSet("TETRAFOR_THEME"))
        return;
    const QString style = QApplication::style()->name();
    const QPalette palette = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    for (const bool dark : {true, false}) {
        QApplication::setPalette(testPalette(dark));
        MainWindow form;
        form.show();
        expectOutlinesAndTextsStandOut(form, dark ? "Fusion, dark" : "Fusion, black and white");
    }
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
}

// Under QT_SCALE_FACTOR=1.5 the canvas cannot map one pixel to whole device
// pixels, but it must still be crisp: only pure red and pure white.
TEST_F(Window, CanvasStaysCrispAtAnyScale)
{
    click("Kresli_B");
    click("button5");
    QApplication::processEvents();
    const QImage picture = form->grab(kCanvasRect).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NEAR(picture.width(), kCanvasRect.width() * form->devicePixelRatio(), 1.0);
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            ASSERT_TRUE(p == kRed || p == kWhite) << "blended pixel at " << x << ", " << y;
            red += p == kRed;
        }
    }
    // The turned square covers 10 000 canvas pixels (its area), each shown
    // as ratio^2 device pixels.
    const double ratio = form->devicePixelRatio();
    EXPECT_NEAR(red, 10000 * ratio * ratio, 400 * ratio * ratio);
}

// --- The report of an invalid coordinate --------------------------------------

class InvalidCoordinate : public Window {
protected:
    // Draws the square, then moves A and B in the boxes and breaks C_X.
    void drawThenBreakC(const QString& badText)
    {
        click("Kresli_B");
        type("A_X", "50");
        type("B_X", "250");
        type("C_X", badText);
    }

    // A and B from the boxes, C and D from before: the partial update.
    const Shape::Corners partial{{{50, 100}, {250, 100}, {200, 200}, {100, 200}}};
};

TEST_F(InvalidCoordinate, ContinueLeavesWhiteCanvasPartialShapeAndTheBoxSelected)
{
    drawThenBreakC("12.5");
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Return); });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    EXPECT_TRUE(watcher.text().contains("the x of corner C")) << watcher.text().toStdString();
    EXPECT_TRUE(watcher.text().contains("\"12.5\"")) << watcher.text().toStdString();
    EXPECT_TRUE(watcher.text().contains("not a whole number")) << watcher.text().toStdString();
    EXPECT_EQ(watcher.buttons(), (QStringList{"&Continue", "&Quit"}));
    // An alert, announced by what it says rather than by the window's title.
    EXPECT_EQ(watcher.role(), QAccessible::AlertMessage);
    EXPECT_EQ(watcher.accessibleName(), "The coordinate was not accepted.");

    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(samePixels(canvas(), whiteWith({})));
    // Said as it shows: white, with the corners that took the boxes' values.
    EXPECT_EQ(control("pictureBox1")->accessibleDescription(),
        "The canvas was cleared and nothing is drawn. A and B took the new values. The corners are now A at 50, "
        "100, B at 250, 100, C at 200, 200, "
        "D at 100, 200.");
    auto* box = control<QLineEdit>("C_X");
    EXPECT_EQ(form->focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "12.5");

    click("button9");
    EXPECT_TRUE(samePixels(canvas(), whiteWith(partial)));
}

// A report answered by a key gives the keys back to the window: the next
// shortcut works at once, without a click (on X without a window manager
// nothing else would give them back).
TEST_F(InvalidCoordinate, AfterTheReportTheWindowHasTheKeysAgain)
{
    activate();
    drawThenBreakC("12.5");
    for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
        ReportWatcher watcher([answer](QMessageBox* report) { QTest::keyClick(report, answer); });
        click("Kresli_B");
        ASSERT_TRUE(watcher.answered());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get())) << "after " << answer;
    }
}

TEST_F(InvalidCoordinate, RangeErrorSaysSoAndEscapeContinues)
{
    drawThenBreakC("2147483648");
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Escape); });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    EXPECT_TRUE(watcher.text().contains(QString::fromUtf8("outside \u22122147483648 \u2026 2147483647")))
        << watcher.text().toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(control<QLineEdit>("C_X")->selectedText(), "2147483648");
}

// Every way the keyboard answers the report: Enter and Escape and Alt+C go
// on working with the refused box selected; Alt+Q ends the program.
struct KeyAnswer {
    const char* name;
    const char* badText;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool continues;
};

void PrintTo(const KeyAnswer& a, std::ostream* os) { *os << a.name; }

class ReportKeys : public InvalidCoordinate, public ::testing::WithParamInterface<KeyAnswer> {};

TEST_P(ReportKeys, ContinueOrQuit)
{
    const KeyAnswer& answer = GetParam();
    drawThenBreakC(QString::fromLatin1(answer.badText));
    ReportWatcher watcher([&](QMessageBox* report) { QTest::keyClick(report, answer.key, answer.modifiers); });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    EXPECT_EQ(form->isVisible(), answer.continues);
    if (answer.continues) {
        auto* box = control<QLineEdit>("C_X");
        EXPECT_EQ(form->focusWidget(), box);
        EXPECT_EQ(box->selectedText(), QString::fromLatin1(answer.badText));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(InvalidCoordinate, ReportKeys, ::testing::Values(
    KeyAnswer{"Enter", "1e3", Qt::Key_Return, Qt::NoModifier, true},
    KeyAnswer{"Escape", "0x10", Qt::Key_Escape, Qt::NoModifier, true},
    KeyAnswer{"AltC", "abc", Qt::Key_C, Qt::AltModifier, true},
    KeyAnswer{"AltQ", "", Qt::Key_Q, Qt::AltModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- Whatever a careless user pastes ------------------------------------------

void pasteInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

struct RefusedText {
    const char* name;
    QString text;
    QString quoted; // what the report must show of it
};

void PrintTo(const RefusedText& r, std::ostream* os) { *os << r.name; }

class ReportOnScreen : public InvalidCoordinate, public ::testing::WithParamInterface<RefusedText> {};

// The box keeps the text as pasted; "kresli" reports it at once with a short,
// visible quote, in a report that fits on the screen with both its buttons.
TEST_P(ReportOnScreen, FitsWithBothButtonsAndQuotesVisibly)
{
    const RefusedText& refused = GetParam();
    auto* box = control<QLineEdit>("C_X");
    pasteInto(box, refused.text);
    ASSERT_EQ(box->text(), refused.text) << "the box must hold the text as pasted";

    QRect screenArea, reportArea;
    QStringList outside;
    ReportWatcher watcher([&](QMessageBox* report) {
        screenArea = report->screen()->availableGeometry();
        reportArea = report->frameGeometry();
        for (QAbstractButton* button : report->buttons()) {
            const QRect area(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (!button->isVisible() || !screenArea.contains(area))
                outside << button->text();
        }
        QTest::keyClick(report, Qt::Key_Return);
    });
    click("Kresli_B");
    ASSERT_TRUE(watcher.answered());
    EXPECT_TRUE(screenArea.contains(reportArea))
        << "report " << reportArea.width() << "x" << reportArea.height() << "+" << reportArea.x() << "+"
        << reportArea.y() << " on a screen of " << screenArea.width() << "x" << screenArea.height();
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u',').toStdString();
    EXPECT_TRUE(watcher.text().contains(refused.quoted)) << watcher.text().toStdString();
    EXPECT_EQ(box->text(), refused.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(InvalidCoordinate, ReportOnScreen, ::testing::Values(
    RefusedText{"longDigits", QString(256, u'9'), QString(32, u'9') + QStringLiteral("\u2026\"")},
    RefusedText{"lineBreaks", QStringLiteral("12345\n").repeated(42), QStringLiteral("12345[U+000A]12345[U+000A]12345\u2026")},
    RefusedText{"combiningMarks", u'7' + QString(255, u'\u0301'), QStringLiteral("\"\u2026\"")},
    RefusedText{"nulAndControls", QString::fromUtf16(u"12\u000034\u0007\u001B", 7), QStringLiteral("12[U+0000]34[U+0007][U+001B]")},
    RefusedText{"rightToLeftOverride", QStringLiteral("\u202E12"), QStringLiteral("[U+202E]12")},
    RefusedText{"bidiMarks", QStringLiteral("\u200F\u2067-5"), QStringLiteral("[U+200F][U+2067]-5")},
    RefusedText{"emoji", QStringLiteral("\U0001F600").repeated(64), QStringLiteral("\U0001F600").repeated(16) + u'\u2026'},
    RefusedText{"fullWidthDigits", QStringLiteral("\uFF11\uFF10\uFF10"), QStringLiteral("\uFF11\uFF10\uFF10")},
    RefusedText{"arabicIndicDigits", QStringLiteral("\u0661\u0660\u0660"), QStringLiteral("\u0661\u0660\u0660")},
    RefusedText{"markup", QStringLiteral("<b>1</b>"), QStringLiteral("<b>1</b>")}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The other ways text arrives are held to the same bound: the middle button
// (X11's selection) and an input method's committed text.
TEST_F(InvalidCoordinate, SelectionPasteAndInputMethodTextThatDoNotFitAreRefused)
{
    auto* box = control<QLineEdit>("C_X");
    const QString tooLong = QStringLiteral("1") + QString(CoordinateBox::kMaxLength, u' ');
    {
        QInputMethodEvent commit;
        commit.setCommitString(tooLong);
        ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Return); });
        box->setFocus();
        QApplication::sendEvent(box, &commit);
        ASSERT_TRUE(watcher.answered());
        EXPECT_TRUE(watcher.text().contains("not pasted")) << watcher.text().toStdString();
        EXPECT_EQ(box->text(), "200");
    }
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste with the middle button";
    QGuiApplication::clipboard()->setText(tooLong, QClipboard::Selection);
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Return); });
    QTest::mouseClick(box, Qt::MiddleButton);
    ASSERT_TRUE(watcher.answered());
    EXPECT_EQ(box->text(), "200");
}

// A short paste can be undone as in any line edit; a long one starts a
// fresh undo history, so that pasting again and again costs no memory.
TEST_F(InvalidCoordinate, ShortPastesCanBeUndone)
{
    auto* box = control<QLineEdit>("A_Y");
    box->setFocus();
    box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("23"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "12300");
    EXPECT_EQ(box->cursorPosition(), 3);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "100");
}

// A paste that would not fit in a box is refused whole, with a word why:
// cut to fit, "100" and a megabyte of spaces would have read as 100.
TEST_F(InvalidCoordinate, APasteThatDoesNotFitIsRefusedWholeNeverCut)
{
    auto* box = control<QLineEdit>("C_X");
    const QString megabyte = QStringLiteral("100") + QString((1 << 20) - 4, u' ') + u'x';
    ReportWatcher watcher([](QMessageBox* report) { QTest::keyClick(report, Qt::Key_Return); });
    pasteInto(box, megabyte);
    ASSERT_TRUE(watcher.answered());
    EXPECT_TRUE(watcher.text().contains("not pasted")) << watcher.text().toStdString();
    EXPECT_TRUE(watcher.text().contains("1,048,576") || watcher.text().contains("1048576"))
        << watcher.text().toStdString();
    EXPECT_EQ(box->text(), "200") << "the box keeps what it held";

    // What fits is pasted as usual, over the selection, the cursor after it.
    pasteInto(box, QString(CoordinateBox::kMaxLength - 3, u' ') + QStringLiteral("150"));
    EXPECT_EQ(box->text().size(), CoordinateBox::kMaxLength);
    EXPECT_EQ(box->cursorPosition(), CoordinateBox::kMaxLength);
    EXPECT_FALSE(box->hasSelectedText());
    click("Kresli_B");
    EXPECT_TRUE(samePixels(canvas(), whiteWith({{{100, 100}, {200, 100}, {150, 200}, {100, 200}}})));
}

} // namespace
} // namespace Tetrafor
