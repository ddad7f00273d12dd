// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Random input for the real program on the X server in $DISPLAY, replayable
// by seed: clicks, shortcuts, typing, pastes (hostile ones among them), the
// reports answered by key, the window resized, moved, unmapped and covered.
// After every command the canvas is read back and held, pixel for pixel, to
// the picture that the core's own Exercise and Raster give for the same
// commands, computed here, apart from the window; before every action it
// must still show that picture (a step that runs by itself shows up there).
//
//   tetrafor_monkey [--seed N] [--actions N | --seconds S] [--replay FILE]
//                   [--save FILE] [--keep-mapped] -- PROGRAM [ARGS...]
//
// --keep-mapped covers the window where it would unmap it: a Windows program
// under Wine with no window manager takes no keys after its X window has
// been unmapped and mapped again from outside, which nothing on Windows does.
//
// Prints a line of figures (actions, canvas checks, slowest answer, resident
// memory at the start and the end); on a failure, the seed, what differed
// and the actions so far, in the words that --replay reads, and exits 1.
#include "ControlTable.h"
#include "CoordinateEntry.h"
#include "Exercise.h"
#include "Raster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>

// After Qt's headers: Xlib's macros would break them.
#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// Xlib's macro would stand for the core's Command::None and Text::None.
#undef None

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tetrafor;
using Clock = std::chrono::steady_clock;

using Tools::XSession;

// The canvas, from the table: its place in the window and its size.
constexpr const ControlSpec& kCanvas = kControls.front();
constexpr int kCanvasWidth = kCanvas.width, kCanvasHeight = kCanvas.height;
constexpr std::uint32_t kWhite = 0xffffff, kRed = 0xff0000;

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "tetrafor_monkey: %s\n", message.c_str());
    std::exit(2);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The clipboard of this process's Qt, which a paste reads from.
void serveClipboard() { QCoreApplication::processEvents(); }

void pause(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        QCoreApplication::processEvents(); // serves the clipboard to the program
        QThread::msleep(2);
    }
}

// One action, as --replay reads it and a failure prints it.
struct Action {
    std::string verb; // click, key, type, paste, answer, resize, move, unmap, cover
    std::string name; // a control's name, a key, the answer's key
    std::string text; // typed or pasted
    int repeat = 1;   // a pasted text is `text` repeated this often,
    int length = 0;   // then cut to this many UTF-16 units (0: not cut)
    int pauseMs = 0;  // the learner's pause before it
};

std::string hexOf(const std::string& text)
{
    std::string out;
    char byte[3];
    for (const unsigned char c : text) {
        std::snprintf(byte, sizeof byte, "%02x", c);
        out += byte;
    }
    return out.empty() ? "-" : out;
}

std::string fromHex(const std::string& hex)
{
    std::string out;
    if (hex == "-")
        return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string line(const Action& a)
{
    return a.verb + ' ' + (a.name.empty() ? "-" : a.name) + ' ' + hexOf(a.text) + ' ' + std::to_string(a.repeat) + ' '
        + std::to_string(a.length) + ' ' + std::to_string(a.pauseMs);
}

Action parseLine(const std::string& text)
{
    std::istringstream in(text);
    Action a;
    std::string hex;
    in >> a.verb >> a.name >> hex >> a.repeat >> a.length;
    if (!(in >> a.pauseMs)) // older lists keep no pace
        a.pauseMs = 0;
    if (a.name == "-")
        a.name.clear();
    a.text = fromHex(hex);
    return a;
}

// A pixel of the canvas that lies off the screen (a window moved partly past
// its edge): nothing can be read there, and nothing is held against it.
constexpr std::uint32_t kOffScreen = 0xff000000;

// The canvas's pixels on the screen as 0xRRGGBB (kOffScreen where the screen
// ends), or nothing when none can be read.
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

// The canvas as seen equals the picture wherever it could be seen.
bool sameOnScreen(const std::vector<std::uint32_t>& seen, const std::uint32_t* picture)
{
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] != kOffScreen && seen[i] != picture[i])
            return false;
    }
    return true;
}

// Text typed key by key; a character that no key of the keymap gives is put
// on a spare key first, as an input method's keyboard would.
void typeText(XSession& x, const std::string& utf8)
{
    for (const char32_t c : QString::fromStdString(utf8).toUcs4()) {
        const KeySym symbol = c < 0x100 ? static_cast<KeySym>(c) : static_cast<KeySym>(0x1000000 | c);
        if (c >= 0x20 && c < 0x7f && x.key(symbol))
            continue;
        const KeyCode spare = x.mapOnSpareKey(symbol);
        pause(30); // the program learns the new keymap
        x.tap(spare);
        pause(10);
    }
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

// Qt's portable names of the table's keys ("Left", "K", "9") are X's keysym
// names too; a letter is pressed as its lower case, without Shift.
KeySym keysymOf(std::string_view name)
{
    const std::string key(name);
    if (key.size() == 1)
        return static_cast<KeySym>(std::tolower(static_cast<unsigned char>(key[0])));
    return XStringToKeysym(key.c_str());
}

KeySym shortcutKey(std::string_view shortcut) { return keysymOf(splitShortcut(shortcut).key); }

// The actions a learner, and a hostile one, takes, with their weights.
class Generator {
public:
    explicit Generator(std::uint32_t seed, bool keepMapped = false)
        : random_(seed)
        , keepMapped_(keepMapped)
    {
    }

    // An action, after a pause as a learner makes them: mostly a burst (under
    // 200 ms), sometimes a moment, now and then up to 2 s.
    Action next()
    {
        Action a = nextAction();
        const int pace = below(100);
        a.pauseMs = pace < 70 ? below(200) : pace < 95 ? 200 + below(400) : 600 + below(1400);
        return a;
    }

private:
    Action nextAction()
    {
        const int pick = below(100);
        if (pick < 30)
            return {"click", std::string(button().name), "", 1};
        if (pick < 55)
            return {"key", std::string(button().name), "", 1};
        if (pick < 75)
            return {"type", std::string(kCoordinateBoxes[below(8)]), typed(), 1};
        if (pick < 87)
            return pasted();
        if (pick < 90)
            return {"resize", "", "", 1};
        if (pick < 93)
            return {"move", "", "", 1};
        if (pick < 96)
            return {keepMapped_ ? "cover" : "unmap", "", "", 1};
        return {"cover", "", "", 1};
    }

public:
    // How the next report is answered (a paste's report has no Continue).
    std::string answerKey(bool paste)
    {
        return std::vector<std::string>{"Escape", "space", "alt+c"}[below(paste ? 2 : 3)];
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    const ControlSpec& button()
    {
        for (;;) {
            const ControlSpec& c = kControls[static_cast<std::size_t>(below(static_cast<int>(kControls.size())))];
            if (c.kind == ControlKind::Button && (c.command != Command::Draw || below(2) == 0))
                return c;
        }
    }

    std::string typed()
    {
        switch (below(6)) {
        case 0: return std::to_string(below(700) - 50);
        case 1: return std::string(below(3), ' ') + std::to_string(below(600)) + std::string(below(3), ' ');
        case 2: return "+" + std::to_string(below(500));
        case 3: return "-" + std::to_string(below(100));
        case 4: return std::vector<std::string>{"2147483648", "12.5", "1e3", "", "x9", "- 5"}[below(6)];
        default: return std::to_string(below(552));
        }
    }

    Action pasted()
    {
        const std::vector<Action> hostile{
            {"paste", "", "2", 257},
            {"paste", "", "x9 y8 ", 174762},
            {"paste", "", "\u0301", 300},
            {"paste", "", "5\u0301\u0301\u0301", 13},
            {"paste", "", "\u202eevil", 7},
            {"paste", "", "\U0001F600", 128},
            {"paste", "",
                "\u2212"
                "12",
                1},
            {"paste", "",
                "\u00a0"
                "42"
                "\u00a0",
                1},
            {"paste", "", "\t-7\t", 1},
            {"paste", "", std::to_string(below(500)), 1},
        };
        Action a = hostile[static_cast<std::size_t>(below(static_cast<int>(hostile.size())))];
        a.name = std::string(kCoordinateBoxes[below(8)]);
        return a;
    }

    std::mt19937 random_;
    bool keepMapped_;
};

struct Point {
    int x, y;
};

class Monkey {
public:
    Monkey(pid_t program, std::uint32_t seed, bool keepMapped)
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
        pause(300);
        // Keys go to the window, as a click on it would make them on X
        // without a window manager.
        XSetInputFocus(x_.display(), main_, RevertToParent, CurrentTime);
        XSync(x_.display(), False);
        pause(100);
        // The canvas shows the window's own colour until the first command.
        const auto pixels = canvasOnScreen(x_, main_);
        if (!pixels)
            fail("cannot read the canvas");
        background_ = pixels->front();
        raster_ = Raster({background_, kWhite, kRed});
        startKiB_ = residentKiB(program_);
    }

    bool run(const std::vector<Action>& actions, double seconds)
    {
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

    // Another driver's log replayed at its own pace: each action at its time
    // from the start and sent as that driver sent it (a click as one XTest
    // sequence, a shortcut with the pointer parked below button10, typing as
    // key presses), the window where the log says it was, each check at its
    // time, and after every action the window's answer to a _NET_WM_PING.
    // The log's own verdicts are not read: every check is this monkey's.
    bool replayLog(const std::vector<std::string>& lines)
    {
        const auto start = Clock::now();
        const std::regex timed(R"(([0-9]+(?:\.[0-9]+)?) (.*))");
        std::vector<TimedLine> log;
        for (const std::string& text : lines) {
            std::smatch m;
            if (std::regex_match(text, m, timed))
                log.push_back({std::stod(m[1].str()) * 1000.0, m[2].str(), text});
        }
        const std::vector<std::optional<Point>> places = placesAfterMoves(log);
        for (std::size_t i = 0; i < log.size(); ++i) {
            while (msSince(start) < log[i].atMs)
                pause(1);
            if (places[i])
                pendingMove_ = places[i];
            nextActionInMs_ = i + 1 < log.size() ? std::clamp(log[i + 1].atMs - msSince(start), 300.0, 5000.0) : 5000;
            if (!replayLine(log[i].what, log[i].line))
                return false;
        }
        removeCover();
        pause(1500);
        if (!stillShown())
            return failed("the canvas changed with no input after the last line of the log");
        return true;
    }

    void report() const
    {
        std::printf("monkey: seed %u, %zu actions, %d commands, %d canvas checks, slowest answer %.1f ms, resident "
                    "memory %ld KiB at the start, %ld KiB after 100 actions, %ld KiB at the end\n",
            seed_, done_.size(), commands_, checks_, slowest_, startKiB_, warmKiB_, residentKiB(program_));
    }

    void save(const std::string& path) const
    {
        std::ofstream out(path);
        for (const Action& a : done_)
            out << line(a) << '\n';
    }

private:
    // A line of another driver's log: its time, and what it did.
    struct TimedLine {
        double atMs;
        std::string what, line;
    };

    // The text of a log's quote: Python's escapes (\t, \xNN, \uNNNN ...).
    static std::string unescaped(const std::string& quoted)
    {
        QString out;
        const QString in = QString::fromStdString(quoted);
        for (qsizetype i = 0; i < in.size(); ++i) {
            if (in[i] != u'\\' || i + 1 == in.size()) {
                out += in[i];
                continue;
            }
            const QChar kind = in[++i];
            const int digits = kind == u'x' ? 2 : kind == u'u' ? 4 : kind == u'U' ? 8 : 0;
            if (digits) {
                out += QString::fromUcs4(std::array<char32_t, 1>{in.mid(i + 1, digits).toUInt(nullptr, 16)}.data(), 1);
                i += digits;
            } else {
                out += kind == u't' ? QChar(u'\t') : kind == u'n' ? QChar(u'\n') : kind == u'r' ? QChar(u'\r') : kind;
            }
        }
        return out.toStdString();
    }

    static Point centreOf(const ControlSpec& c) { return {c.x + c.width / 2, c.y + c.height / 2}; }

    // Where each of the log's window moves took the window: the log says so
    // only later, with its next "window now at" or a cover's "window at",
    // and not at all when another move comes first.
    static std::vector<std::optional<Point>> placesAfterMoves(const std::vector<TimedLine>& log)
    {
        static const std::string move = "window move";
        static const std::regex place(R"(window (?:now )?at (-?\d+),(-?\d+))");
        std::vector<std::optional<Point>> places(log.size());
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].what != move)
                continue;
            for (std::size_t j = i + 1; j < log.size() && log[j].what != move; ++j) {
                std::smatch m;
                if (std::regex_search(log[j].what, m, place)) {
                    places[i] = Point{std::stoi(m[1].str()), std::stoi(m[2].str())};
                    break;
                }
            }
        }
        return places;
    }

    // One line of another driver's log (its time taken off).
    bool replayLine(const std::string& what, const std::string& line)
    {
        static const std::regex click(R"((\w+) via click)"), shortcut(R"((\w+) via alt\+(\w+))"),
            type(R"(type into (\w+): '(.*)')"), paste(R"(paste (\d+) chars \((\d+) UTF-16 units\) into (\w+): '(.*)')"),
            answer(R"(report closed with (\S+) after .*)"), windowAction(R"(window (resize|move|unmap|cover))"),
            windowAt(R"(window now at (-?\d+),(-?\d+))"),
            cover(R"(cover with (\d+)x(\d+)\+(-?\d+)\+(-?\d+), window at (-?\d+),(-?\d+))"),
            check(R"(check (?:after |debug: )(.*): (matches|differs|unknown picture))");
        std::smatch m;
        if (std::regex_match(what, m, click) || std::regex_match(what, m, shortcut)) {
            removeCover();
            const ControlSpec* c = control(m[1].str());
            if (!c)
                return failed("no control " + m[1].str() + " in: " + line);
            if (m.size() == 3 && m[2].matched) {
                parkPointer();
                x_.key(keysymOf(m[2].str()), true);
            } else {
                x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            }
            done_.push_back({m.size() == 3 && m[2].matched ? "key" : "click", c->name.data(), "", 1});
            if (c->command != Command::None) {
                ++commands_;
                previous_ = canvasOnScreen(x_, main_);
                exercise_.run(c->command, texts_, {"-", "+"});
            }
            return answered(line);
        }
        if (std::regex_match(what, m, type)) {
            const ControlSpec* c = control(m[1].str());
            const std::string text = unescaped(m[2].str());
            x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            x_.key(XK_a, false, true);
            x_.key(XK_BackSpace);
            typeText(x_, text);
            texts_[boxIndex(c->name.data())] = text;
            done_.push_back({"type", c->name.data(), text, 1});
            return answered(line);
        }
        if (std::regex_match(what, m, paste)) {
            // The log shows at most 40 characters: the rest repeats the last.
            QString text = QString::fromStdString(unescaped(m[4].str()));
            const auto units = static_cast<qsizetype>(std::stoul(m[2].str()));
            while (!text.isEmpty() && text.size() < units)
                text += text.back();
            text.truncate(units);
            QGuiApplication::clipboard()->setText(text);
            pause(20);
            const ControlSpec* c = control(m[3].str());
            x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            x_.key(XK_a, false, true);
            x_.key(XK_v, false, true);
            if (text.size() <= static_cast<qsizetype>(kMaxBoxLength))
                texts_[boxIndex(c->name.data())] = text.toStdString();
            done_.push_back({"paste", c->name.data(), text.toStdString(), 1});
            return answered(line);
        }
        if (std::regex_match(what, m, answer)) {
            const std::string key = m[1].str();
            Window report = 0;
            const auto start = Clock::now();
            // Looked for until the log's next action, which keeps its time
            // whether or not this run met the report too.
            while (!report && msSince(start) < nextActionInMs_) {
                for (Window w : x_.windowsTitled("Form1")) {
                    if (w != main_)
                        report = w;
                }
                if (!report)
                    pause(5);
            }
            if (!report) {
                // The log's run met a report here and this one did not: the
                // two differ already, and the checks that follow will tell.
                std::printf("monkey: no report to close, as the log had: %s\n", line.c_str());
                return answered(line);
            }
            if (key == "alt+c")
                x_.key(XK_c, true);
            else
                x_.key(XStringToKeysym(key.c_str()));
            done_.push_back({"answer", key, "", 1});
            const auto closing = Clock::now();
            for (;;) {
                const auto windows = x_.windowsTitled("Form1");
                if (std::find(windows.begin(), windows.end(), report) == windows.end())
                    break;
                if (msSince(closing) > 3000)
                    return failed("the report is still open 3 s after " + key + ": " + line);
                pause(5);
            }
            return answered(line);
        }
        if (std::regex_match(what, m, windowAction)) {
            pendingWindow_ = m[1].str();
            return true;
        }
        if (std::regex_match(what, m, windowAt))
            return windowActionDone(std::stoi(m[1].str()), std::stoi(m[2].str()), line);
        if (std::regex_match(what, m, cover)) {
            Display* d = x_.display();
            removeCover();
            placeWindow({std::stoi(m[5].str()), std::stoi(m[6].str())});
            cover_ = XCreateSimpleWindow(d, DefaultRootWindow(d), std::stoi(m[3].str()), std::stoi(m[4].str()),
                static_cast<unsigned>(std::stoi(m[1].str())), static_cast<unsigned>(std::stoi(m[2].str())), 0, 0,
                0x336699);
            XSetWindowAttributes attributes{};
            attributes.override_redirect = True;
            XChangeWindowAttributes(d, cover_, CWOverrideRedirect, &attributes);
            XMapRaised(d, cover_);
            XSync(d, False);
            pendingWindow_.clear();
            done_.push_back({"cover", "-", "", 1});
            return answered(line);
        }
        if (std::regex_match(what, m, check)) {
            const std::string when = m[1].str();
            if (when.rfind("cover gone", 0) == 0) {
                removeCover();
                // Keys go back to the window, as that driver's windowfocus did.
                XSetInputFocus(x_.display(), main_, RevertToParent, CurrentTime);
                XSync(x_.display(), False);
            }
            if (when.rfind("window ", 0) == 0 && !pendingWindow_.empty() && !windowActionDone(-1, -1, line))
                return false;
            if (m[2].str() == "unknown picture")
                return true;
            // A cover over the canvas hides it: the cover goes first.
            if (cover_ && when.rfind("before window cover", 0) != 0)
                removeCover();
            return cover_ ? true : shows("at " + line);
        }
        return true; // the log's own notes and verdicts
    }

    // The window action named last, done now: resized smaller and back,
    // moved, or unmapped and mapped again; then where the log says it went
    // (x < 0: where it is).
    bool windowActionDone(int x, int y, const std::string& line)
    {
        Display* d = x_.display();
        const std::string verb = pendingWindow_;
        pendingWindow_.clear();
        if (verb == "resize") {
            XResizeWindow(d, main_, kClientWidth * 2 / 3, kClientHeight * 2 / 3);
            XSync(d, False);
            x_.ping(main_, 5000, serveClipboard);
            XResizeWindow(d, main_, kClientWidth, kClientHeight);
        } else if (verb == "unmap") {
            XUnmapWindow(d, main_);
            XSync(d, False);
            pause(300);
            XMapWindow(d, main_);
            XSync(d, False);
            x_.ping(main_, 5000, serveClipboard);
            XSetInputFocus(d, main_, RevertToParent, CurrentTime);
        }
        if (!verb.empty() && line.find("window now at") != std::string::npos)
            XMoveWindow(d, main_, x, y);
        else if (verb == "move" && pendingMove_)
            XMoveWindow(d, main_, pendingMove_->x, pendingMove_->y);
        pendingMove_.reset();
        XSync(d, False);
        if (!verb.empty())
            done_.push_back({verb, "-", "", 1});
        return answered(line);
    }

    // The window where the log says it is now, if it is not there.
    void placeWindow(Point place)
    {
        Display* d = x_.display();
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d, main_, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        if (x == place.x && y == place.y)
            return;
        XMoveWindow(d, main_, place.x, place.y);
        XSync(d, False);
        x_.ping(main_, 5000, serveClipboard);
    }

    void removeCover()
    {
        if (!cover_)
            return;
        XDestroyWindow(x_.display(), cover_);
        XSync(x_.display(), False);
        cover_ = 0;
    }

    // Where the pointer rests while a shortcut is pressed: on the window's
    // background, 60 px left of and 30 px below button10's centre.
    void parkPointer()
    {
        const Point parking = centreOf(kControls[rowOf("button10").value()]);
        x_.moveMouse(main_, parking.x - 60, parking.y + 30);
    }

    // The window has handled everything sent so far.
    bool answered(const std::string& line)
    {
        if (x_.ping(main_, 10000, serveClipboard))
            return true;
        return failed("no answer to _NET_WM_PING within 10 s after: " + line);
    }

    bool perform(const Action& a)
    {
        if (a.verb == "click" || a.verb == "key") {
            const ControlSpec* c = control(a.name);
            if (!c)
                return failed("no control " + a.name);
            if (a.verb == "click") {
                x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            } else {
                if (c->shortcut.empty())
                    return true;
                parkPointer();
                x_.key(shortcutKey(c->shortcut), true);
            }
            if (c->command == Command::None)
                return settled("after " + line(a));
            ++commands_;
            previous_ = canvasOnScreen(x_, main_);
            const Outcome outcome = exercise_.run(c->command, texts_, {"-", "+"});
            if (!outcome.ran)
                return true;
            // A report may cover the canvas: it is answered first.
            if (outcome.report && !answerReport("errorReport after " + line(a), false))
                return false;
            return shows("after " + line(a));
        }
        if (a.verb == "type") {
            const ControlSpec* c = control(a.name);
            x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            x_.key(XK_a, false, true);
            x_.key(XK_BackSpace);
            typeText(x_, a.text);
            texts_[boxIndex(a.name)] = a.text;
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
            if (pasted.size() > static_cast<qsizetype>(kMaxBoxLength)) {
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

    // The report opened by the last action, answered by a key; the next
    // action decides nothing about it.
    bool answerReport(const std::string& what, bool paste)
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
        pause(150); // mapped, then focused
        const std::string key = answer_.empty() ? generator_.answerKey(paste) : answer_;
        done_.push_back({"answer", key, "", 1});
        if (key == "Escape")
            x_.key(XK_Escape);
        else if (key == "space")
            x_.key(XK_space);
        else
            x_.key(XK_c, true);
        const auto closing = Clock::now();
        while (msSince(closing) < 3000) {
            const auto windows = x_.windowsTitled("Form1");
            if (std::find(windows.begin(), windows.end(), report) == windows.end())
                return true;
            pause(10);
        }
        return failed(what + " still open 3 s after " + key);
    }

    std::vector<std::uint32_t> expected()
    {
        raster_.update(exercise_.picture(), kCanvasWidth, kCanvasHeight, 1.0);
        return {raster_.data(), raster_.data() + static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight};
    }

    // The canvas shows the expected picture within 3 s; the time it took is
    // the command's answer.
    bool shows(const std::string& when) { return showsWithin3s("the canvas differs " + when, true); }

    bool showsWithin3s(const std::string& failure, bool answersACommand)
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

    // What the canvas shows instead, where one more command, or one fewer,
    // explains it.
    std::string explanation(const std::optional<std::vector<std::uint32_t>>& got) const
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

    // Nothing was to change: the canvas shows what it did, once the window
    // has painted again (after a resize, a map or a cover it does so in its
    // own time, long after its answer to a ping on a busy machine).
    bool settled(const std::string& when) { return showsWithin3s("the canvas changed " + when, false); }

    bool stillShown()
    {
        const auto got = canvasOnScreen(x_, main_);
        ++checks_;
        return got && sameOnScreen(*got, expected().data());
    }

    static std::string difference(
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

    bool failed(const std::string& what)
    {
        std::printf("monkey: FAILED, seed %u, action %zu: %s\nmonkey: the actions so far (--replay reads them):\n",
            seed_, done_.size(), what.c_str());
        for (const Action& a : done_)
            std::printf("  %s\n", line(a).c_str());
        return false;
    }

    XSession x_;
    pid_t program_;
    Generator generator_;
    std::uint32_t seed_;
    Window main_ = 0;
    std::uint32_t background_ = 0;
    Exercise exercise_;
    BoxTexts texts_;
    Raster raster_{{0, kWhite, kRed}};
    std::vector<Action> done_;
    std::optional<std::vector<std::uint32_t>> previous_; // the canvas before the last command
    std::string answer_;                                 // the replayed answer to the report the next action opens
    std::string pendingWindow_;                          // a log's window action, until its place is known
    std::optional<Point> pendingMove_;                   // where the log's pending move went
    double nextActionInMs_ = 5000;                       // until the log's next line (300 ms at least)
    Window cover_ = 0;                                   // a log's window over ours
    int commands_ = 0;
    int checks_ = 0;
    double slowest_ = 0;
    long startKiB_ = 0;
    long warmKiB_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    std::uint32_t seed = 1;
    int actions = 200;
    double seconds = 0;
    std::string replay, save, log;
    bool keepMapped = false;
    char** command = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return std::string(argv[++i]);
        };
        if (arg == "--") {
            command = argv + i + 1;
            break;
        } else if (arg == "--seed") {
            seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (arg == "--actions") {
            actions = std::stoi(value());
        } else if (arg == "--seconds") {
            seconds = std::stod(value());
        } else if (arg == "--replay") {
            replay = value();
        } else if (arg == "--log") {
            log = value();
        } else if (arg == "--save") {
            save = value();
        } else if (arg == "--keep-mapped") {
            keepMapped = true;
        } else {
            fail("unknown option " + arg);
        }
    }
    if (!command || !*command)
        fail("usage: tetrafor_monkey [--seed N] [--actions N | --seconds S] [--replay FILE | --log FILE] [--save FILE] "
             "[--keep-mapped] -- PROGRAM");

    // The clipboard is served by this process's Qt, on the same display.
    static char name[] = "tetrafor_monkey";
    static char* qtArgv[] = {name, nullptr};
    static int qtArgc = 1;
    QGuiApplication application(qtArgc, qtArgv);

    const pid_t program = fork();
    if (program == 0) {
        execvp(command[0], command);
        std::_Exit(127);
    }
    std::vector<Action> list;
    if (!replay.empty()) {
        std::ifstream in(replay);
        std::string text;
        while (std::getline(in, text)) {
            if (!text.empty() && text[0] != '#')
                list.push_back(parseLine(text));
        }
    } else if (seconds <= 0) {
        Generator generator(seed, keepMapped);
        for (int i = 0; i < actions; ++i)
            list.push_back(generator.next());
    }
    bool passed = false;
    try {
        Monkey monkey(program, seed, keepMapped);
        if (!log.empty()) {
            std::ifstream in(log);
            std::vector<std::string> lines;
            for (std::string text; std::getline(in, text);)
                lines.push_back(text);
            if (lines.empty())
                fail("cannot read " + log);
            passed = monkey.replayLog(lines);
        } else {
            passed = monkey.run(list, seconds);
        }
        if (passed)
            monkey.report();
        if (!save.empty())
            monkey.save(save);
    } catch (const std::exception& error) {
        kill(program, SIGKILL);
        fail(error.what());
    }
    int status = 0;
    if (waitpid(program, &status, WNOHANG) == program)
        return passed ? (std::printf("monkey: the program ended by itself\n"), 1) : 1;
    kill(program, SIGTERM);
    waitpid(program, &status, 0);
    return passed ? 0 : 1;
}
