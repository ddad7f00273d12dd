// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// The replay of another driver's timed log (lines `SECONDS ACTION`), at its
// own pace, every check made against the core's own picture.
#include <QClipboard>
#include <QGuiApplication>
#include <QString>

// After Qt's headers: Xlib's macros would break them.
#include "Monkey.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#undef None

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <utility>

namespace Tetrafor::Tools {

bool Monkey::replayLog(const std::vector<std::string>& lines)
{
    const auto start = Clock::now();
    // "12.5 window move" gives 12500 ms and "window move". A line without a leading time is left
    // out of the replay.
    const std::regex timed(R"(([0-9]+(?:\.[0-9]+)?) (.*))");
    std::vector<TimedLine> log;
    for (const std::string& text : lines) {
        std::smatch m;
        if (std::regex_match(text, m, timed))
            log.push_back({std::stod(m[1].str()) * 1000.0, m[2].str(), text});
    }
    const std::vector<std::optional<Point>> places = placesAfterMoves(log);
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Times count from the start, not from the line before, so a slow answer does not delay
        // the rest of the log: lines already due run at once.
        while (msSince(start) < log[i].atMs)
            pause(1);
        // Set before the move's own line is replayed, because the line that carries the action out
        // may not name the place.
        if (places[i])
            pendingMove_ = places[i];
        nextActionInMs_ = i + 1 < log.size() ? std::clamp(log[i + 1].atMs - msSince(start), 300.0, 5000.0) : 5000;
        if (!replayLine(log[i].what, log[i].line))
            return false;
        if (done_.size() >= 100 && !warmKiB_)
            warmKiB_ = residentKiB(program_); // the reports and fonts have been met
    }
    // A cover left by the log would hide the canvas from the last check. The wait gives a late,
    // unasked repaint time to show.
    removeCover();
    pause(1500);
    if (!stillShown())
        return failed("the canvas changed with no input after the last line of the log");
    return true;
}

std::string Monkey::unescaped(const std::string& quoted)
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
            // A \U code above 0xFFFF becomes two UTF-16 units here, which a single QChar could not
            // hold. The temporary array lives until the end of the statement, long enough for the
            // copy.
            out += QString::fromUcs4(std::array<char32_t, 1>{in.mid(i + 1, digits).toUInt(nullptr, 16)}.data(), 1);
            i += digits;
        } else {
            out += kind == u't' ? QChar(u'\t') : kind == u'n' ? QChar(u'\n') : kind == u'r' ? QChar(u'\r') : kind;
        }
    }
    return out.toStdString();
}

std::vector<std::optional<Point>> Monkey::placesAfterMoves(const std::vector<TimedLine>& log)
{
    static const std::string move = "window move";
    // Searched for inside the line, not matched against all of it, so that it also finds the place
    // at the end of a cover's line.
    static const std::regex place(R"(window (?:now )?at (-?\d+),(-?\d+))");
    // Runs parallel to the log: places[i] belongs to log[i] and stays empty for a line that is no
    // move. "window move", a check, then "window now at 40,-10" puts {40, -10} at the move's
    // index.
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

// Each pattern must match the whole line, and the first that does decides. The matches in m point
// into `what`, which must stay unchanged while they are read.
bool Monkey::replayLine(const std::string& what, const std::string& line)
{
    static const std::regex click(R"((\w+) via (click|space))"), shortcut(R"((\w+) via alt\+(\w+))"),
        tab(R"(key Tab, focus from (\w+) to (\w+))"), plainKey(R"(key (Return|Escape), focus on (\w+))"),
        spaceInto(R"(key space into (\w+))"), type(R"(type into (\w+): '(.*)')"),
        paste(R"(paste (\d+) chars \((\d+) UTF-16 units\) into (\w+): '(.*)')"),
        answer(R"(report closed with (\S+) after .*)"), windowAction(R"(window (resize|move|unmap|cover))"),
        windowAt(R"(window now at (-?\d+),(-?\d+))"),
        cover(R"(cover with (\d+)x(\d+)\+(-?\d+)\+(-?\d+), window at (-?\d+),(-?\d+))"),
        check(R"(check (?:after |debug: )(.*): (matches|differs|unknown picture))");
    std::smatch m;
    const bool clicked = std::regex_match(what, m, click);
    // When the click pattern matches, the shortcut's is not tried, so m keeps the click's groups.
    // m[2] is then "click" or "space", and otherwise the shortcut's key.
    if (clicked || std::regex_match(what, m, shortcut)) {
        // A cover over the button would take the click in its place.
        removeCover();
        const ControlSpec* c = control(m[1].str());
        if (!c)
            return failed("no control " + m[1].str() + " in: " + line);
        const std::string how = clicked ? m[2].str() : "alt";
        if (how == "click") {
            x_.click(main_, centreOf(*c).x, centreOf(*c).y);
            focus_ = rowOf(c->name).value(); // a clicked button takes the focus
        } else {
            // Space clicks the button that has the focus, as in any toolkit.
            parkPointer();
            x_.key(how == "space" ? XK_space : keysymOf(m[2].str()), how == "alt");
        }
        done_.push_back({how == "click" ? "click" : "key", c->name.data(), "", 1});
        if (c->command != Command::None) {
            ++commands_;
            previous_ = canvasOnScreen(x_, main_);
            // The core runs the same command on the texts the replay has tracked in texts_, not on
            // texts read from the window. An entry missed there would make the core's picture
            // differ from the program's.
            const Outcome outcome = exercise_.run(c->command, texts_, {"-", "+"});
            reportDue_ = outcome.report.has_value();
            // Continue gives the refused box the focus, its text selected.
            if (outcome.report && outcome.report->box)
                refusedBox_ = outcome.report->box;
        }
        return answered(line);
    }
    // Plain keys, with the pointer parked: Tab moves the focus (into a box
    // with its text selected), Return and Escape do nothing in the form, and
    // a space typed into a box replaces its selected text or follows it.
    if (std::regex_match(what, m, tab)) {
        // Looked up before the key is sent, so an unknown name fails with nothing pressed. The
        // focus follows the log's "to"; its "from" is not compared with focus_.
        const auto to = rowOf(m[2].str());
        if (!to)
            return failed("no control " + m[2].str() + " in: " + line);
        parkPointer();
        x_.key(XK_Tab);
        focus_ = *to;
        selected_ = true;
        return answered(line);
    }
    if (std::regex_match(what, m, plainKey)) {
        parkPointer();
        x_.key(m[1].str() == "Return" ? XK_Return : XK_Escape);
        return answered(line);
    }
    if (std::regex_match(what, m, spaceInto)) {
        const auto box = coordinateBoxIndex(m[1].str());
        if (!box)
            return failed("no box " + m[1].str() + " in: " + line);
        parkPointer();
        x_.key(XK_space);
        done_.push_back({"type", m[1].str(), spaceTypedInto(*box), 1});
        return answered(line);
    }
    if (std::regex_match(what, m, type)) {
        const ControlSpec* c = control(m[1].str());
        const std::string text = unescaped(m[2].str());
        x_.click(main_, centreOf(*c).x, centreOf(*c).y);
        // Ctrl+A and BackSpace empty the box, so that what is typed next is its whole text, as
        // texts_ records it.
        x_.key(XK_a, false, true);
        x_.key(XK_BackSpace);
        if (!typed(text))
            return false;
        texts_[boxIndex(c->name.data())] = text;
        focus_ = rowOf(c->name).value();
        selected_ = false;
        done_.push_back({"type", c->name.data(), text, 1});
        return answered(line);
    }
    if (std::regex_match(what, m, paste)) {
        // The log shows at most 40 characters: the rest repeats the last.
        QString text = QString::fromStdString(unescaped(m[4].str()));
        // The count is in UTF-16 units, as QString's size is, not in characters. With 257 units
        // and 40 twos shown, 217 more twos are added.
        const auto units = static_cast<qsizetype>(std::stoul(m[2].str()));
        while (!text.isEmpty() && text.size() < units)
            text += text.back();
        text.truncate(units);
        // The program fetches the text from this process when it handles Ctrl+V, so the clipboard
        // is set before the keys go out, and the ping in answered() goes on serving it.
        QGuiApplication::clipboard()->setText(text);
        pause(20);
        const ControlSpec* c = control(m[3].str());
        x_.click(main_, centreOf(*c).x, centreOf(*c).y);
        x_.key(XK_a, false, true);
        x_.key(XK_v, false, true);
        // A text of exactly kMaxBoxLength units fits. One unit more is refused whole: texts_ keeps
        // the old text, and the log's next "report closed" line waits for a report.
        const bool fits = text.size() <= static_cast<qsizetype>(kMaxBoxLength);
        if (fits)
            texts_[boxIndex(c->name.data())] = text.toStdString();
        // A refused paste leaves the box's text as Ctrl+A selected it.
        focus_ = rowOf(c->name).value();
        selected_ = !fits;
        reportDue_ = !fits;
        done_.push_back({"paste", c->name.data(), text.toStdString(), 1});
        return answered(line);
    }
    if (std::regex_match(what, m, answer)) {
        const std::string key = m[1].str();
        Window report = 0;
        const auto start = Clock::now();
        // A report the core's answer opens is waited for, however slow the
        // program is to show it; one only the log's run met is looked for
        // until the log's next action, which keeps its time.
        const bool due = std::exchange(reportDue_, false);
        const double lookFor = due ? 5000 : nextActionInMs_;
        while (!report && msSince(start) < lookFor) {
            // The form can bear the same title, so main_ is passed over; another window titled so
            // is taken for the report.
            for (Window w : x_.windowsTitled("Form1")) {
                if (w != main_)
                    report = w;
            }
            if (!report)
                pause(5);
        }
        if (!report && due)
            return failed("no report in the 5 s since the action that opens it: " + line);
        if (!report) {
            // The log's run met a report here and this one did not: the
            // two differ already, and the checks that follow will tell.
            std::printf("monkey: no report to close, as the log had: %s\n", line.c_str());
            return answered(line);
        }
        done_.push_back({"answer", key, "", 1});
        if (!answerOpenReport(report, key, "the report (" + line + ")"))
            return false;
        // Used once and cleared: a later report that refuses no box then leaves focus_ and
        // selected_ alone.
        if (refusedBox_) {
            focus_ = rowOf(kCoordinateBoxes[*refusedBox_]).value();
            selected_ = true;
            refusedBox_.reset();
        }
        return answered(line);
    }
    if (std::regex_match(what, m, windowAction)) {
        // Nothing is sent yet. A "window now at" line or a check whose text starts with "window "
        // carries the action out, and a cover's line drops it.
        pendingWindow_ = m[1].str();
        return true;
    }
    if (std::regex_match(what, m, windowAt))
        return windowActionDone(std::stoi(m[1].str()), std::stoi(m[2].str()), line);
    if (std::regex_match(what, m, cover)) {
        Display* d = x_.display();
        removeCover();
        // The window goes to its logged place first, so that the cover hides the same part of it
        // as in the log's run.
        placeWindow({std::stoi(m[5].str()), std::stoi(m[6].str())});
        cover_ = XCreateSimpleWindow(d, DefaultRootWindow(d), std::stoi(m[3].str()), std::stoi(m[4].str()),
            static_cast<unsigned>(std::stoi(m[1].str())), static_cast<unsigned>(std::stoi(m[2].str())), 0, 0, 0x336699);
        XSetWindowAttributes attributes{};
        // Set before the window is mapped, so that the window manager neither moves nor frames the
        // cover.
        attributes.override_redirect = True;
        XChangeWindowAttributes(d, cover_, CWOverrideRedirect, &attributes);
        XMapRaised(d, cover_);
        XSync(d, False);
        // The cover has been made here; a "window cover" still pending would be recorded a second
        // time by windowActionDone.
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
        // No "window now at" came before this check, so the action is done now: "check after
        // window resize: matches" resizes first and then compares. A move takes its place from
        // pendingMove_. This stands before the return for an unknown picture, which would
        // otherwise skip the action.
        if (when.rfind("window ", 0) == 0 && !pendingWindow_.empty() && !windowActionDone(-1, -1, line))
            return false;
        if (m[2].str() == "unknown picture")
            return true;
        // A cover over the canvas hides it: the cover goes first.
        if (cover_ && when.rfind("before window cover", 0) != 0)
            removeCover();
        // With the cover still up there is nothing to compare. Otherwise "matches" and "differs"
        // lead to the same comparison with the core's picture.
        return cover_ ? true : shows("at " + line);
    }
    return true; // the log's own notes and verdicts
}

bool Monkey::windowActionDone(int x, int y, const std::string& line)
{
    Display* d = x_.display();
    // Taken and cleared first, so an action is done once. With no action pending, a "window now
    // at" line moves nothing and leads to a ping alone.
    const std::string verb = pendingWindow_;
    pendingWindow_.clear();
    if (verb == "resize") {
        XResizeWindow(d, main_, kClientWidth * 2 / 3, kClientHeight * 2 / 3);
        XSync(d, False);
        // The ping between the two sizes lets the program handle the smaller one before the full
        // size is asked for.
        x_.ping(main_, 5000, serveClipboard);
        XResizeWindow(d, main_, kClientWidth, kClientHeight);
    } else if (verb == "unmap") {
        XUnmapWindow(d, main_);
        XSync(d, False);
        pause(300);
        XMapWindow(d, main_);
        XSync(d, False);
        // X refuses the focus to a window that is not viewable (BadMatch), so the program gets
        // time to show itself again before XSetInputFocus.
        x_.ping(main_, 5000, serveClipboard);
        XSetInputFocus(d, main_, RevertToParent, CurrentTime);
    }
    // The line's wording, not the sign of x, tells whether x and y are a place: a window partly
    // past the screen's left edge has a negative x.
    if (!verb.empty() && line.find("window now at") != std::string::npos)
        XMoveWindow(d, main_, x, y);
    else if (verb == "move" && pendingMove_)
        XMoveWindow(d, main_, pendingMove_->x, pendingMove_->y);
    // Dropped even when not used, so that an old place cannot move the window at a later action.
    pendingMove_.reset();
    XSync(d, False);
    if (!verb.empty())
        done_.push_back({verb, "-", "", 1});
    return answered(line);
}

void Monkey::placeWindow(Point place)
{
    Display* d = x_.display();
    int x = 0, y = 0;
    Window child = 0;
    // Gives the window's origin in root coordinates, whatever frame a window manager has put
    // around it. XMoveWindow is left out when the place is already right.
    XTranslateCoordinates(d, main_, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    if (x == place.x && y == place.y)
        return;
    XMoveWindow(d, main_, place.x, place.y);
    XSync(d, False);
    x_.ping(main_, 5000, serveClipboard);
}

void Monkey::removeCover()
{
    if (!cover_)
        return;
    XDestroyWindow(x_.display(), cover_);
    XSync(x_.display(), False);
    // 0 means no cover, which makes a repeated call harmless; destroying the same id twice would
    // be an X error.
    cover_ = 0;
}

bool Monkey::answered(const std::string& line)
{
    // The clipboard is served during the wait: a program in the middle of a paste may need the
    // text from this process before it can answer the ping.
    if (x_.ping(main_, 10000, serveClipboard))
        return true;
    return failed("no answer to _NET_WM_PING within 10 s after: " + line);
}

} // namespace Tetrafor::Tools
