// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QThread>

// After Qt's headers: Xlib's macros would break them.
#include "Monkey.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef None

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace Tetrafor::Tools {

void fail(const std::string& message)
{
    std::fprintf(stderr, "tetrafor_monkey: %s\n", message.c_str());
    std::exit(2);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void serveClipboard() { QCoreApplication::processEvents(); }

void pause(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        QCoreApplication::processEvents(); // serves the clipboard to the program
        QThread::msleep(2);
    }
}

std::optional<std::vector<std::uint32_t>> canvasOnScreen(XSession& x, Window window)
{
    Display* d = x.display();
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), kCanvas.x, kCanvas.y, &left, &top, &child);
    const int x0 = std::max(0, -left), y0 = std::max(0, -top);
    const int x1 = std::min(kCanvasWidth, DisplayWidth(d, DefaultScreen(d)) - left);
    const int y1 = std::min(kCanvasHeight, DisplayHeight(d, DefaultScreen(d)) - top);
    if (x0 >= x1 || y0 >= y1)
        return std::nullopt;
    const auto seen = x.pixels(window, kCanvas.x + x0, kCanvas.y + y0, x1 - x0, y1 - y0);
    if (!seen)
        return std::nullopt;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, kOffScreen);
    for (int y = y0; y < y1; ++y)
        std::copy_n(seen->begin() + static_cast<std::ptrdiff_t>(y - y0) * (x1 - x0), x1 - x0,
            pixels.begin() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth + x0);
    return pixels;
}

bool sameOnScreen(const std::vector<std::uint32_t>& seen, const std::uint32_t* picture)
{
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] != kOffScreen && seen[i] != picture[i])
            return false;
    }
    return true;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

const ControlSpec* control(const std::string& name)
{
    for (const ControlSpec& c : kControls) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

std::size_t boxIndex(const std::string& name) { return coordinateBoxIndex(name).value(); }

KeySym keysymOf(std::string_view name)
{
    const std::string key(name);
    if (key.size() == 1)
        return static_cast<KeySym>(std::tolower(static_cast<unsigned char>(key[0])));
    return XStringToKeysym(key.c_str());
}

KeySym shortcutKey(std::string_view shortcut) { return keysymOf(splitShortcut(shortcut).key); }

Monkey::Monkey(pid_t program, std::uint32_t seed, bool keepMapped)
    : program_(program)
    , generator_(seed, keepMapped)
    , seed_(seed)
{
    for (const ControlSpec& c : kControls) {
        if (const auto box = coordinateBoxIndex(c.name))
            texts_[*box] = std::string(c.text);
    }
    const auto start = Clock::now();
    while (!main_ && msSince(start) < 10000) {
        const auto windows = x_.windowsTitled("Form1");
        if (!windows.empty())
            main_ = windows.front();
        pause(20);
    }
    if (!main_)
        fail("no window titled Form1 appeared");
    // Keys go to the window, as a click on it would make them on X
    // without a window manager.
    XSetInputFocus(x_.display(), main_, RevertToParent, CurrentTime);
    XSync(x_.display(), False);
    // The canvas shows the window's own colour until the first command,
    // once the window has painted: the whole canvas in the colour of the
    // form's corner.
    const auto shown = Clock::now();
    for (;;) {
        const auto canvas = canvasOnScreen(x_, main_);
        const auto corner = x_.pixels(main_, 0, 0, 1, 1);
        if (canvas && corner
            && std::all_of(canvas->begin(), canvas->end(), [&](std::uint32_t p) { return p == corner->front(); })) {
            background_ = corner->front();
            break;
        }
        if (msSince(shown) > 10000)
            fail("the canvas has not shown the form's colour in the 10 s since the window appeared");
        pause(5);
    }
    raster_ = Raster({background_, kWhite, kRed});
    startKiB_ = residentKiB(program_);
}

bool Monkey::run(const std::vector<Action>& actions, double seconds)
{
    // The focus where the keys' model can follow it: on the first box, its
    // text selected.
    const ControlSpec& first = kControls[rowOf("A_X").value()];
    x_.click(main_, centreOf(first).x, centreOf(first).y);
    x_.key(XK_a, false, true);
    focus_ = rowOf("A_X").value();
    selected_ = true;
    const auto start = Clock::now();
    for (std::size_t i = 0;; ++i) {
        if (seconds > 0 ? msSince(start) > seconds * 1000 : i >= actions.size())
            break;
        const Action action = seconds > 0 ? generator_.next() : actions[i];
        // A replayed report is answered by the key the list gives next.
        answer_.clear();
        if (seconds <= 0 && i + 1 < actions.size() && actions[i + 1].verb == "answer")
            answer_ = actions[++i].name;
        if (!stillShown())
            return failed("the canvas changed with no input before action " + std::to_string(done_.size() + 1));
        pause(action.pauseMs);
        done_.push_back(action);
        if (!perform(action))
            return false;
        if (done_.size() == 100)
            warmKiB_ = residentKiB(program_); // the reports and fonts have been met
    }
    pause(1500);
    if (!stillShown())
        return failed("the canvas changed with no input after the last action");
    return true;
}

void Monkey::report() const
{
    std::printf("monkey: seed %u, %zu actions, %d commands, %d canvas checks, slowest answer %.1f ms, resident "
                "memory %ld KiB at the start, %ld KiB after 100 actions, %ld KiB at the end\n",
        seed_, done_.size(), commands_, checks_, slowest_, startKiB_, warmKiB_, residentKiB(program_));
}

void Monkey::save(const std::string& path) const
{
    std::ofstream out(path);
    for (const Action& a : done_)
        out << line(a) << '\n';
}

void Monkey::parkPointer()
{
    const Point parking = centreOf(kControls[rowOf("button10").value()]);
    x_.moveMouse(main_, parking.x - 60, parking.y + 30);
}

bool Monkey::perform(const Action& a)
{
    if (a.verb == "click" || a.verb == "key") {
        const ControlSpec* c = control(a.name);
        if (!c)
            return failed("no control " + a.name);
        if (a.verb == "click") {
            x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            focus_ = rowOf(c->name).value(); // a clicked button takes the focus
        } else {
            if (c->shortcut.empty())
                return true;
            parkPointer();
            x_.key(shortcutKey(c->shortcut), true);
        }
        return commandDone(*c, a);
    }
    if (a.verb == "press")
        return pressed(a);
    if (a.verb == "type") {
        const ControlSpec* c = control(a.name);
        x_.click(main_, centreOf(*c).x, centreOf(*c).y);
        x_.key(XK_a, false, true);
        x_.key(XK_BackSpace);
        if (!typed(a.text))
            return false;
        texts_[boxIndex(a.name)] = a.text;
        focus_ = rowOf(c->name).value();
        selected_ = false;
        return settled("after " + line(a));
    }
    if (a.verb == "paste") {
        std::string text;
        for (int i = 0; i < a.repeat; ++i)
            text += a.text;
        QString pasted = QString::fromStdString(text);
        if (a.length > 0)
            pasted.truncate(a.length);
        text = pasted.toStdString();
        QGuiApplication::clipboard()->setText(pasted);
        pause(20);
        const ControlSpec* c = control(a.name);
        x_.click(main_, centreOf(*c).x, centreOf(*c).y);
        x_.key(XK_a, false, true);
        x_.key(XK_v, false, true);
        focus_ = rowOf(c->name).value();
        // A refused paste leaves the text as Ctrl+A selected it.
        selected_ = pasted.size() > static_cast<qsizetype>(kMaxBoxLength);
        if (selected_) {
            return answerReport("pasteReport after pasting " + std::to_string(pasted.size()) + " characters", true)
                && settled("after " + line(a));
        }
        texts_[boxIndex(a.name)] = text;
        pause(50);
        return settled("after " + line(a));
    }
    if (a.verb == "answer")
        return true; // answered as part of the command that opened it
    Display* d = x_.display();
    if (a.verb == "resize") {
        XResizeWindow(d, main_, 500, 400);
        XSync(d, False);
        pause(150);
        XResizeWindow(d, main_, kClientWidth, kClientHeight);
    } else if (a.verb == "move") {
        XMoveWindow(d, main_, 40 + static_cast<int>(done_.size() % 200), 30);
    } else if (a.verb == "unmap") {
        XUnmapWindow(d, main_);
        XSync(d, False);
        pause(150);
        XMapWindow(d, main_);
        XSync(d, False);
        pause(100);
        // A window manager gives a window that comes back the focus; on X
        // without one the monkey does, or its keys would go nowhere.
        XSetInputFocus(d, main_, RevertToParent, CurrentTime);
    } else if (a.verb == "cover") {
        const Window cover = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 500, 400, 0, 0, 0x336699);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(d, cover, CWOverrideRedirect, &attributes);
        XMapRaised(d, cover);
        XSync(d, False);
        pause(300);
        XDestroyWindow(d, cover);
    }
    XSync(d, False);
    pause(200);
    return settled("after " + line(a));
}

// What a command of the table did, after its click, shortcut or Space: the
// canvas, and its report answered (Continue gives the refused box the focus,
// its text selected).
bool Monkey::commandDone(const ControlSpec& c, const Action& a)
{
    if (c.command == Command::None)
        return settled("after " + line(a));
    ++commands_;
    previous_ = canvasOnScreen(x_, main_);
    const Outcome outcome = exercise_.run(c.command, texts_, {"-", "+"});
    if (!outcome.ran)
        return true;
    // A report may cover the canvas: it is answered first.
    if (outcome.report) {
        if (!answerReport("errorReport after " + line(a), false))
            return false;
        if (outcome.report->box) {
            focus_ = rowOf(kCoordinateBoxes[*outcome.report->box]).value();
            selected_ = true;
        }
    }
    return shows("after " + line(a));
}

// A space typed into a box, which has the focus then: over its text where
// that was selected or the box did not have the focus, else after it, which
// a full box refuses. Gives the box's text.
const std::string& Monkey::spaceTypedInto(std::size_t box)
{
    const std::size_t row = rowOf(kCoordinateBoxes[box]).value();
    std::string& text = texts_[box];
    if (focus_ != row || selected_)
        text = " ";
    else if (QString::fromStdString(text).size() < static_cast<qsizetype>(kMaxBoxLength))
        text += ' ';
    focus_ = row;
    selected_ = false;
    return text;
}

// A key of the form, with the pointer parked, where the focus is now: Tab
// and Shift+Tab move it in tab order (a box reached so has its text
// selected), Space clicks the focused button or types a space into the box,
// Return and Escape do nothing.
bool Monkey::pressed(const Action& a)
{
    parkPointer();
    if (a.name == "Tab" || a.name == "shift+Tab") {
        const bool forward = a.name == "Tab";
        x_.key(forward ? XK_Tab : XK_ISO_Left_Tab);
        do
            focus_ = (focus_ + (forward ? 1 : kControls.size() - 1)) % kControls.size();
        while (kControls[focus_].kind == ControlKind::Canvas);
        selected_ = true;
        return settled("after " + line(a));
    }
    const ControlSpec& focused = kControls[focus_];
    if (a.name == "space") {
        x_.key(XK_space);
        if (focused.kind == ControlKind::Button)
            return commandDone(focused, a);
        spaceTypedInto(boxIndex(std::string(focused.name)));
        return settled("after " + line(a));
    }
    x_.key(a.name == "Return" ? XK_Return : XK_Escape);
    return settled("after " + line(a));
}

bool Monkey::answerReport(const std::string& what, bool paste)
{
    const auto start = Clock::now();
    Window report = 0;
    while (!report && msSince(start) < 5000) {
        for (Window w : x_.windowsTitled("Form1")) {
            if (w != main_)
                report = w;
        }
        pause(10);
    }
    if (!report)
        return failed("no " + what);
    const std::string key = answer_.empty() ? generator_.answerKey(paste) : answer_;
    done_.push_back({"answer", key, "", 1});
    return answerOpenReport(report, key, what);
}

bool Monkey::answerOpenReport(Window report, const std::string& key, const std::string& what)
{
    // The report's answer to a ping comes once the program has handled its
    // showing: Qt gives it the X focus then, Wine makes it its active
    // window (keeping the X focus on the form and passing keys on itself).
    if (!x_.ping(report, 5000, serveClipboard))
        return failed(what + " did not answer in the 5 s since it opened");
    if (key == "alt+c")
        x_.key(XK_c, true);
    else
        x_.key(XStringToKeysym(key.c_str()));
    const auto closing = Clock::now();
    for (;;) {
        const auto windows = x_.windowsTitled("Form1");
        if (std::find(windows.begin(), windows.end(), report) == windows.end())
            break;
        if (msSince(closing) > 3000)
            return failed(what + " still open 3 s after " + key);
        pause(5);
    }
    // The form takes the focus back, and the next keys are its own.
    while (!x_.hasFocus(main_)) {
        if (msSince(closing) > 5000)
            return failed("the form has not had the keyboard's focus back in the 5 s since " + key + " closed " + what);
        pause(5);
    }
    return true;
}

bool Monkey::typed(const std::string& utf8)
{
    for (const char32_t c : QString::fromStdString(utf8).toUcs4()) {
        const KeySym symbol = c < 0x100 ? static_cast<KeySym>(c) : static_cast<KeySym>(0x1000000 | c);
        if (c >= 0x20 && c < 0x7f && x_.key(symbol))
            continue;
        const KeyCode spare = x_.mapOnSpareKey(symbol);
        // The window's answer comes after it has read the new keymap.
        if (!x_.ping(main_, 5000, serveClipboard))
            return failed("the window did not answer in 5 s once a key was remapped");
        x_.tap(spare);
    }
    return true;
}

std::vector<std::uint32_t> Monkey::expected()
{
    raster_.update(exercise_.picture(), kCanvasWidth, kCanvasHeight, 1.0);
    return {raster_.data(), raster_.data() + static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight};
}

bool Monkey::showsWithin3s(const std::string& failure, bool answersACommand)
{
    const auto want = expected();
    const auto start = Clock::now();
    std::optional<std::vector<std::uint32_t>> got;
    do {
        QCoreApplication::processEvents();
        got = canvasOnScreen(x_, main_);
        if (got && sameOnScreen(*got, want.data())) {
            ++checks_;
            if (answersACommand)
                slowest_ = std::max(slowest_, msSince(start));
            return true;
        }
        QThread::msleep(3);
    } while (msSince(start) < 3000);
    return failed(failure + difference(got, want) + explanation(got));
}

std::string Monkey::explanation(const std::optional<std::vector<std::uint32_t>>& got) const
{
    if (!got)
        return {};
    for (const ControlSpec& c : kControls) {
        if (c.kind != ControlKind::Button || c.command == Command::None)
            continue;
        Exercise more = exercise_;
        more.run(c.command, texts_, {"-", "+"});
        Raster raster({background_, kWhite, kRed});
        raster.update(more.picture(), kCanvasWidth, kCanvasHeight, 1.0);
        if (sameOnScreen(*got, raster.data()))
            return "; it shows the picture after one more " + std::string(c.name);
    }
    if (previous_ && sameOnScreen(*got, previous_->data()))
        return "; it still shows the picture before the command";
    std::string corners = "; neither one command more nor one fewer explains it; the shape should be";
    for (const PointF& p : exercise_.shape().corners())
        corners += " (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
    return corners;
}

bool Monkey::stillShown()
{
    const auto got = canvasOnScreen(x_, main_);
    ++checks_;
    return got && sameOnScreen(*got, expected().data());
}

std::string Monkey::difference(
    const std::optional<std::vector<std::uint32_t>>& got, const std::vector<std::uint32_t>& want)
{
    if (!got)
        return ": it could not be read";
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        if ((*got)[i] != kOffScreen && (*got)[i] != want[i] && differing++ == 0)
            first = i;
    }
    char text[160];
    std::snprintf(text, sizeof text, ": %zu pixels, the first at (%zu, %zu): %06x, not %06x", differing,
        first % kCanvasWidth, first / kCanvasWidth, (*got)[first], want[first]);
    std::string out = text;
    if (std::getenv("MONKEY_DEBUG")) {
        for (std::size_t i = 0, shown = 0; i < want.size() && shown < 40; ++i) {
            if ((*got)[i] != kOffScreen && (*got)[i] != want[i]) {
                out += " (" + std::to_string(i % kCanvasWidth) + "," + std::to_string(i / kCanvasWidth) + ")";
                ++shown;
            }
        }
    }
    return out;
}

bool Monkey::failed(const std::string& what)
{
    std::printf("monkey: FAILED, seed %u, action %zu: %s\nmonkey: the actions so far (--replay reads them):\n", seed_,
        done_.size(), what.c_str());
    for (const Action& a : done_)
        std::printf("  %s\n", line(a).c_str());
    return false;
}

} // namespace Tetrafor::Tools
