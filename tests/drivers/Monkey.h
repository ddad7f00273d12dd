// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// The seeded monkey's watcher of one window: it sends the actions (its own
// or another driver's log) through XTest and holds every picture the window
// shows to the core's own. The actions and their generator are in
// MonkeyActions.h; the replay of another driver's timed log is in
// MonkeyLog.cpp; the command line in monkey.cpp.
#pragma once

#include "ControlTable.h"
#include "CoordinateEntry.h"
#include "Exercise.h"
#include "MonkeyActions.h"
#include "Raster.h"
#include "XSession.h"

#include <X11/Xlib.h>
// Xlib's macro would stand for the core's Command::None and Text::None.
#undef None

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tetrafor::Tools {

using Clock = std::chrono::steady_clock;

// The canvas, from the table: its place in the window and its size.
inline constexpr const ControlSpec& kCanvas = kControls.front();
inline constexpr int kCanvasWidth = kCanvas.width, kCanvasHeight = kCanvas.height;
inline constexpr std::uint32_t kWhite = 0xffffff, kRed = 0xff0000;

// A pixel of the canvas that lies off the screen (a window moved partly past
// its edge): nothing can be read there, and nothing is held against it.
inline constexpr std::uint32_t kOffScreen = 0xff000000;

[[noreturn]] void fail(const std::string& message);
double msSince(Clock::time_point start);
// The clipboard of this process's Qt, which a paste reads from.
void serveClipboard();
// A wait that keeps serving the clipboard to the program.
void pause(int ms);

// The canvas's pixels on the screen as 0xRRGGBB (kOffScreen where the screen
// ends), or nothing when none can be read.
std::optional<std::vector<std::uint32_t>> canvasOnScreen(XSession& x, Window window);
// The canvas as seen equals the picture wherever it could be seen.
bool sameOnScreen(const std::vector<std::uint32_t>& seen, const std::uint32_t* picture);
long residentKiB(pid_t pid);
const ControlSpec* control(const std::string& name);
std::size_t boxIndex(const std::string& name);
// Qt's portable names of the table's keys ("Left", "K", "9") are X's keysym
// names too; a letter is pressed as its lower case, without Shift.
KeySym keysymOf(std::string_view name);
KeySym shortcutKey(std::string_view shortcut);

struct Point {
    int x, y;
};

class Monkey {
public:
    // Starts watching the program's window once it is shown (10 s at most).
    Monkey(pid_t program, std::uint32_t seed, bool keepMapped);

    // The actions given, or for `seconds` > 0 the generator's for that long.
    bool run(const std::vector<Action>& actions, double seconds);

    // Another driver's log replayed at its own pace: each action at its time
    // from the start and sent as that driver sent it (a click as one XTest
    // sequence, a shortcut with the pointer parked below button10, typing as
    // key presses), the window where the log says it was, each check at its
    // time, and after every action the window's answer to a _NET_WM_PING.
    // The log's own verdicts are not read: every check is this monkey's.
    bool replayLog(const std::vector<std::string>& lines);

    void report() const;

    void save(const std::string& path) const;

private:
    // A line of another driver's log: its time, and what it did.
    struct TimedLine {
        double atMs;
        std::string what, line;
    };

    // The text of a log's quote: Python's escapes (\t, \xNN, \uNNNN ...).
    static std::string unescaped(const std::string& quoted);

    static Point centreOf(const ControlSpec& c) { return {c.x + c.width / 2, c.y + c.height / 2}; }

    // Where each of the log's window moves took the window: the log says so
    // only later, with its next "window now at" or a cover's "window at",
    // and not at all when another move comes first.
    static std::vector<std::optional<Point>> placesAfterMoves(const std::vector<TimedLine>& log);

    // One line of another driver's log (its time taken off).
    bool replayLine(const std::string& what, const std::string& line);

    // The window action named last, done now: resized smaller and back,
    // moved, or unmapped and mapped again; then where the log says it went
    // (x < 0: where it is).
    bool windowActionDone(int x, int y, const std::string& line);

    // The window where the log says it is now, if it is not there.
    void placeWindow(Point place);

    void removeCover();

    // Where the pointer rests while a shortcut is pressed: on the window's
    // background, 60 px left of and 30 px below button10's centre.
    void parkPointer();

    // The window has handled everything sent so far.
    bool answered(const std::string& line);

    bool perform(const Action& a);
    bool commandDone(const ControlSpec& c, const Action& a);
    bool pressed(const Action& a);
    const std::string& spaceTypedInto(std::size_t box);

    // The report opened by the last action, answered by a key; the next
    // action decides nothing about it.
    bool answerReport(const std::string& what, bool paste);

    // Text typed key by key; a character that no key of the keymap gives is
    // put on a spare key first, as an input method's keyboard would.
    bool typed(const std::string& utf8);

    // The key ("Escape", "space" or "alt+c") answers the open report once
    // the program has handled the report's showing, and with it given the
    // report the keys: a key sent before goes to the form, which the report
    // blocks. Done when the form has the X focus back. False when the report
    // does not answer, is still open 3 s after the key, or the form does not
    // get the focus back.
    bool answerOpenReport(Window report, const std::string& key, const std::string& what);

    std::vector<std::uint32_t> expected();

    // The canvas shows the expected picture within 3 s; the time it took is
    // the command's answer.
    bool shows(const std::string& when) { return showsWithin3s("the canvas differs " + when, true); }

    bool showsWithin3s(const std::string& failure, bool answersACommand);

    // What the canvas shows instead, where one more command, or one fewer,
    // explains it.
    std::string explanation(const std::optional<std::vector<std::uint32_t>>& got) const;

    // Nothing was to change: the canvas shows what it did, once the window
    // has painted again (after a resize, a map or a cover it does so in its
    // own time, long after its answer to a ping on a busy machine).
    bool settled(const std::string& when) { return showsWithin3s("the canvas changed " + when, false); }

    bool stillShown();

    static std::string difference(
        const std::optional<std::vector<std::uint32_t>>& got, const std::vector<std::uint32_t>& want);
    bool failed(const std::string& what);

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
    std::size_t focus_ = 0;                              // the row of the control that has the focus
    bool selected_ = false;                              // the focused box's text selected (after Tab, a refusal)
    std::optional<std::size_t> refusedBox_;              // focused when the open report is answered
    bool reportDue_ = false;                             // the core's answer to the log's last action opens a report
    int commands_ = 0;
    int checks_ = 0;
    double slowest_ = 0;
    long startKiB_ = 0;
    long warmKiB_ = 0;
};

} // namespace Tetrafor::Tools
