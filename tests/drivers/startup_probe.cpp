// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Measures a GUI program from outside, on the X server in $DISPLAY.
//
//   startup_probe startup --title T --probe X,Y -- COMMAND [ARGS...]
//     Starts COMMAND, waits until a mapped window titled T shows a painted
//     pixel at (X, Y) of its client area (the root is black: start Xvfb with
//     -br), closes it with WM_DELETE_WINDOW and prints
//       startup_ms=<fork to first pixel> peak_rss_kib=<from wait4>
//
//   startup_probe clicks --title T --probe X,Y --prime X,Y --buttons X,Y:X,Y
//                 --count N -- COMMAND [ARGS...]
//     After start-up, clicks --prime once, then clicks the --buttons in turn
//     N times through XTest, each time timing from the click to the moment
//     the probe pixel changes, and prints the median and the quartiles:
//       clicks=N median_ms=... p25_ms=... p75_ms=... max_ms=...
//
//   startup_probe shot --title T --probe X,Y --buttons X,Y:X,Y --out FILE.ppm
//                 -- COMMAND [ARGS...]
//     After start-up, clicks each of the --buttons once, in order, and
//     writes the window's client area as a binary PPM image to FILE.ppm.
//
//   startup_probe placed --title T --probe X,Y --logical W,H --red X,Y
//                 --out FILE.ppm -- COMMAND [ARGS...]
//     After start-up, once the window has answered a ping, prints where it
//     lies, in device pixels on the root (the frame from _NET_FRAME_EXTENTS):
//       workarea=X,Y,W,H frame=X,Y,W,H client=X,Y,W,H
//     then presses Alt+K, waits until the client pixel at --red (in logical
//     pixels of a client area of logical size --logical) is red, and writes
//     the client area as FILE.ppm.
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Tetrafor::Tools::XSession;

struct Point {
    int x = 0;
    int y = 0;
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(2);
}

Point parsePoint(const char* text)
{
    Point p;
    if (std::sscanf(text, "%d,%d", &p.x, &p.y) != 2)
        fail(std::string("not a point X,Y: ") + text);
    return p;
}

std::optional<std::uint32_t> probePixel(XSession& x, Window window, Point at)
{
    const auto pixel = x.pixels(window, at.x, at.y, 1, 1);
    if (!pixel)
        return std::nullopt;
    return pixel->front();
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    std::string mode;
    std::string title;
    Point probe;
    Point prime;
    std::vector<Point> buttons;
    int count = 100;
    std::string out;
    Point logical;
    Point red;
    char** command = nullptr;
};

Options parse(int argc, char** argv)
{
    if (argc < 2)
        fail("usage: startup_probe startup|clicks|shot|placed --title T --probe X,Y [...] -- COMMAND");
    Options o;
    o.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--") {
            o.command = argv + i + 1;
            break;
        }
        if (arg == "--title")
            o.title = value();
        else if (arg == "--out")
            o.out = value();
        else if (arg == "--probe")
            o.probe = parsePoint(value());
        else if (arg == "--logical")
            o.logical = parsePoint(value());
        else if (arg == "--red")
            o.red = parsePoint(value());
        else if (arg == "--prime")
            o.prime = parsePoint(value());
        else if (arg == "--count")
            o.count = std::atoi(value());
        else if (arg == "--buttons") {
            std::string list = value();
            for (std::size_t start = 0; start <= list.size();) {
                const std::size_t end = std::min(list.find(':', start), list.size());
                o.buttons.push_back(parsePoint(list.substr(start, end - start).c_str()));
                start = end + 1;
            }
        } else
            fail("unknown option " + arg);
    }
    if (!o.command || !*o.command || o.title.empty())
        fail("a --title and a command after -- are needed");
    return o;
}

double percentile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double index = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(index);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (index - static_cast<double>(low));
}

// Four CARDINALs of a window's property: a rectangle or four extents.
std::optional<std::array<long, 4>> cardinals(Display* display, Window window, const char* name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<std::array<long, 4>> values;
    if (format == 32 && count == 4) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values = std::array<long, 4>{longs[0], longs[1], longs[2], longs[3]};
    }
    XFree(data);
    return values;
}

bool place(XSession& x, Window window, const Options& options)
{
    Display* display = x.display();
    if (!x.ping(window, 10000))
        fail("the window does not answer a ping");
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int left = 0;
    int top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    const auto area = cardinals(display, DefaultRootWindow(display), "_NET_WORKAREA");
    const auto extents = cardinals(display, window, "_NET_FRAME_EXTENTS").value_or(std::array<long, 4>{});
    if (!area)
        fail("the root has no _NET_WORKAREA: no window manager?");
    std::printf("workarea=%ld,%ld,%ld,%ld frame=%ld,%ld,%ld,%ld client=%d,%d,%d,%d\n", (*area)[0], (*area)[1],
        (*area)[2], (*area)[3], left - extents[0], top - extents[2], attributes.width + extents[0] + extents[1],
        attributes.height + extents[2] + extents[3], left, top, attributes.width, attributes.height);
    std::fflush(stdout);

    if (options.logical.x <= 0 || options.logical.y <= 0)
        fail("placed needs --logical W,H");
    const double ratio = static_cast<double>(attributes.width) / options.logical.x;
    const Point red{static_cast<int>(options.red.x * ratio), static_cast<int>(options.red.y * ratio)};
    x.key(XK_k, true);
    const Clock::time_point pressed = Clock::now();
    while (probePixel(x, window, red).value_or(0) != 0xff0000u) {
        if (millisecondsSince(pressed) > 20000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (options.out.empty() || !x.writePpm(window, options.out))
        fail("placed needs --out FILE.ppm that can be written");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    std::optional<XSession> session;
    try {
        session.emplace();
    } catch (const std::exception& error) {
        fail(error.what());
    }
    XSession& x = *session;

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        execvp(options.command[0], options.command);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    const auto deadline = start + std::chrono::seconds(30);
    Window window = 0;
    double firstPixelMs = 0;
    for (;;) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            fail("no painted window titled " + options.title);
        }
        if (!window) {
            const auto windows = x.windowsTitled(options.title);
            window = windows.empty() ? 0 : windows.front();
        }
        if (window) {
            const auto value = probePixel(x, window, options.probe);
            if (value && *value != 0) {
                firstPixelMs = millisecondsSince(start);
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    if (options.mode == "clicks") {
        if (options.buttons.empty())
            fail("--buttons needs at least one X,Y");
        x.click(window, options.prime.x, options.prime.y);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<double> times;
        for (int i = 0; i < options.count; ++i) {
            const auto before = probePixel(x, window, options.probe);
            const Clock::time_point clicked = Clock::now();
            const Point& button = options.buttons[static_cast<std::size_t>(i) % options.buttons.size()];
            x.click(window, button.x, button.y);
            for (;;) {
                if (probePixel(x, window, options.probe) != before)
                    break;
                if (millisecondsSince(clicked) > 2000)
                    fail("the probe pixel did not change after a click");
            }
            times.push_back(millisecondsSince(clicked));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::printf("clicks=%d median_ms=%.3f p25_ms=%.3f p75_ms=%.3f max_ms=%.3f\n", options.count,
            percentile(times, 0.5), percentile(times, 0.25), percentile(times, 0.75),
            *std::max_element(times.begin(), times.end()));
    }

    if (options.mode == "shot") {
        if (options.out.empty())
            fail("shot needs --out FILE.ppm");
        for (const Point& button : options.buttons) {
            x.click(window, button.x, button.y);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (!x.writePpm(window, options.out))
            fail("could not write " + options.out);
    }

    if (options.mode == "placed" && !place(x, window, options))
        fail("the window did not show the red shape after Alt+K");

    x.close(window);
    int status = 0;
    rusage usage{};
    const auto closeDeadline = Clock::now() + std::chrono::seconds(10);
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > closeDeadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            fail("the program did not exit after its window was closed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (options.mode == "startup")
        std::printf("startup_ms=%.3f peak_rss_kib=%ld\n", firstPixelMs, usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
