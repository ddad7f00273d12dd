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
//                   [--save FILE] -- PROGRAM [ARGS...]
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
        + std::to_string(a.length);
}

Action parseLine(const std::string& text)
{
    std::istringstream in(text);
    Action a;
    std::string hex;
    in >> a.verb >> a.name >> hex >> a.repeat >> a.length;
    if (a.name == "-")
        a.name.clear();
    a.text = fromHex(hex);
    return a;
}

// The canvas's pixels on the screen as 0xRRGGBB, or nothing when it cannot
// be read.
std::optional<std::vector<std::uint32_t>> canvasOnScreen(XSession& x, Window window)
{
    return x.pixels(window, kCanvas.x, kCanvas.y, kCanvas.width, kCanvas.height);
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
KeySym shortcutKey(std::string_view shortcut)
{
    const std::string key(splitShortcut(shortcut).key);
    if (key.size() == 1)
        return static_cast<KeySym>(std::tolower(static_cast<unsigned char>(key[0])));
    return XStringToKeysym(key.c_str());
}

// The actions a learner, and a hostile one, takes, with their weights.
class Generator {
public:
    explicit Generator(std::uint32_t seed)
        : random_(seed)
    {
    }

    Action next()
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
            return {"unmap", "", "", 1};
        return {"cover", "", "", 1};
    }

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
};

class Monkey {
public:
    Monkey(pid_t program, std::uint32_t seed)
        : program_(program)
        , generator_(seed)
        , seed_(seed)
    {
        for (std::size_t i = 0; i < texts_.size(); ++i)
            texts_[i] = std::string(kControls[i + 1].text);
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
    bool perform(const Action& a)
    {
        if (a.verb == "click" || a.verb == "key") {
            const ControlSpec* c = control(a.name);
            if (!c)
                return failed("no control " + a.name);
            if (a.verb == "click") {
                x_.click(main_, c->x + c->width / 2, c->y + c->height / 2);
            } else {
                if (c->shortcut.empty())
                    return true;
                x_.moveMouse(main_, 660, 590);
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
            x_.click(main_, c->x + c->width / 2, c->y + c->height / 2);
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
            x_.click(main_, c->x + c->width / 2, c->y + c->height / 2);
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
    bool shows(const std::string& when)
    {
        const auto want = expected();
        const auto start = Clock::now();
        std::optional<std::vector<std::uint32_t>> got;
        do {
            QCoreApplication::processEvents();
            got = canvasOnScreen(x_, main_);
            if (got && *got == want) {
                ++checks_;
                slowest_ = std::max(slowest_, msSince(start));
                return true;
            }
            QThread::msleep(3);
        } while (msSince(start) < 3000);
        return failed("the canvas differs " + when + difference(got, want) + explanation(got));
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
            if (std::equal(got->begin(), got->end(), raster.data()))
                return "; it shows the picture after one more " + std::string(c.name);
        }
        if (previous_ && std::equal(got->begin(), got->end(), previous_->begin()))
            return "; it still shows the picture before the command";
        std::string corners = "; neither one command more nor one fewer explains it; the shape should be";
        for (const PointF& p : exercise_.shape().corners())
            corners += " (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
        return corners;
    }

    // Nothing was to change: the canvas still shows what it did.
    bool settled(const std::string& when)
    {
        pause(30);
        if (stillShown())
            return true;
        return failed("the canvas changed " + when);
    }

    bool stillShown()
    {
        const auto got = canvasOnScreen(x_, main_);
        ++checks_;
        return got && *got == expected();
    }

    static std::string difference(
        const std::optional<std::vector<std::uint32_t>>& got, const std::vector<std::uint32_t>& want)
    {
        if (!got)
            return ": it could not be read";
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            if ((*got)[i] != want[i] && differing++ == 0)
                first = i;
        }
        char text[160];
        std::snprintf(text, sizeof text, ": %zu pixels, the first at (%zu, %zu): %06x, not %06x", differing,
            first % kCanvasWidth, first / kCanvasWidth, (*got)[first], want[first]);
        std::string out = text;
        if (std::getenv("MONKEY_DEBUG")) {
            for (std::size_t i = 0, shown = 0; i < want.size() && shown < 40; ++i) {
                if ((*got)[i] != want[i]) {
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
    std::string replay, save;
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
        } else if (arg == "--save") {
            save = value();
        } else {
            fail("unknown option " + arg);
        }
    }
    if (!command || !*command)
        fail("usage: tetrafor_monkey [--seed N] [--actions N | --seconds S] [--replay FILE] [--save FILE] -- PROGRAM");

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
        Generator generator(seed);
        for (int i = 0; i < actions; ++i)
            list.push_back(generator.next());
    }
    bool passed = false;
    try {
        Monkey monkey(program, seed);
        passed = monkey.run(list, seconds);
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
