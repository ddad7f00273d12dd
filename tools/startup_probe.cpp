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
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

struct Point {
    int x = 0;
    int y = 0;
};

// Exit code 2 marks a failure of the probe itself; main returns 1 when the measured program ended
// badly.
[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(2);
}

Point parsePoint(const char* text)
{
    Point p;
    // sscanf returns how many numbers it stored: "12,34" gives 2, while "12" or an empty text
    // gives less and ends the run.
    if (std::sscanf(text, "%d,%d", &p.x, &p.y) != 2)
        fail(std::string("not a point X,Y: ") + text);
    return p;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class XSession {
public:
    XSession()
        : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            fail("cannot open the display");
        // Xlib's default handler ends the process on a protocol error. With this one, a window
        // that vanishes between two requests makes the call return 0 or null, which the methods
        // below check.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // windows come and go
    }
    ~XSession() { XCloseDisplay(display_); }

    Window findMapped(const std::string& title) { return findMapped(DefaultRootWindow(display_), title); }

    // The pixel as the server holds it now, or nullopt when it cannot be read. Main polls this
    // both for the first paint and for the effect of a click.
    std::optional<unsigned long> pixel(Window window, Point at)
    {
        XImage* image = XGetImage(display_, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return value;
    }

    void click(Window window, Point at)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        // XTest moves the pointer in root coordinates: for a window at (100, 50) on the root, the
        // point (10, 20) becomes (110, 70).
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), at.x, at.y, &rootX, &rootY, &child);
        // The motion has to come first, because a faked button event goes to wherever the pointer
        // is.
        XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        // Sends the queued requests and waits until the server has handled them, so the caller's
        // polling starts with the click already delivered.
        XSync(display_, False);
    }

    // The window's client area as 8-bit RGB rows, for a binary PPM.
    bool writePpm(Window window, const std::string& path)
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes))
            return false;
        XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (!image)
            return false;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        bool written = file != nullptr;
        if (file) {
            std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
            for (int y = 0; y < image->height; ++y) {
                for (int x = 0; x < image->width; ++x) {
                    const unsigned long value = XGetPixel(image, x, y);
                    // The shifts hold for masks 0xff0000, 0xff00 and 0xff: the value 0x336699
                    // gives the bytes 0x33, 0x66, 0x99. A visual laid out differently would need
                    // other shifts.
                    const unsigned char rgb[3] = {static_cast<unsigned char>((value & image->red_mask) >> 16),
                        static_cast<unsigned char>((value & image->green_mask) >> 8),
                        static_cast<unsigned char>(value & image->blue_mask)};
                    // After one failed write the flag stays false and the remaining writes are
                    // skipped.
                    written = written && std::fwrite(rgb, 1, 3, file) == 3;
                }
            }
            // fclose stands first so that the file is closed even after a failed write. Buffered
            // data may reach the disk only here, so its result counts too.
            written = std::fclose(file) == 0 && written;
        }
        XDestroyImage(image);
        return written;
    }

    // Asks the program to close its window, as a window manager would, and returns without waiting
    // for it; main waits for the exit.
    void close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the server delivers the event to the client that created the
        // window.
        XSendEvent(display_, window, False, NoEventMask, &event);
        XSync(display_, False);
    }

private:
    // Looks at the direct children of parent only and returns 0 when none matches, which main
    // takes as "not there yet". If several match, the first one listed wins.
    Window findMapped(Window parent, const std::string& title)
    {
        Window root = 0, parentOut = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, parent, &root, &parentOut, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            char* name = nullptr;
            // The order matters: map_state is read only once the attributes were filled in, and
            // the name is fetched only for windows that are viewable.
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable
                && XFetchName(display_, children[i], &name) && name) {
                if (title == name)
                    found = children[i];
            }
            if (name)
                XFree(name);
        }
        if (children)
            XFree(children);
        return found;
    }

    Display* display_;
};

struct Options {
    std::string mode;
    std::string title;
    Point probe;
    Point prime;
    std::vector<Point> buttons;
    int count = 100;
    std::string out;
    // Points into main's argv, whose closing null pointer also ends the argument list that execvp
    // needs.
    char** command = nullptr;
};

Options parse(int argc, char** argv)
{
    if (argc < 2)
        fail("usage: startup_probe startup|clicks|shot --title T --probe X,Y [...] -- COMMAND");
    Options o;
    o.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // value as an option.
        auto value = [&] {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--") {
            // Everything after the "--" belongs to the command, even words that look like the
            // probe's own options.
            o.command = argv + i + 1;
            break;
        }
        if (arg == "--title")
            o.title = value();
        else if (arg == "--out")
            o.out = value();
        else if (arg == "--probe")
            o.probe = parsePoint(value());
        else if (arg == "--prime")
            o.prime = parsePoint(value());
        else if (arg == "--count")
            o.count = std::atoi(value());
        else if (arg == "--buttons") {
            std::string list = value();
            // "10,20:30,40" has 11 characters: the first colon is at 5, giving "10,20"; start
            // becomes 6, no colon follows, so end is 11, giving "30,40"; start 12 ends the loop.
            // An empty piece is refused by parsePoint.
            for (std::size_t start = 0; start <= list.size();) {
                const std::size_t end = std::min(list.find(':', start), list.size());
                o.buttons.push_back(parsePoint(list.substr(start, end - start).c_str()));
                start = end + 1;
            }
        } else
            fail("unknown option " + arg);
    }
    // When "--" is the last argument, command points at argv's closing null, hence the second
    // test.
    if (!o.command || !*o.command || o.title.empty())
        fail("a --title and a command after -- are needed");
    return o;
}

// Interpolates between the two nearest ranks: for 1, 2, 3, 4 and q = 0.25 the index is 0.75, so
// the result is 1 + (2 - 1) * 0.75 = 1.75. It needs at least one value, and sorts its own copy.
double percentile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double index = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(index);
    // At the last rank there is no higher neighbour, so both ends are the same value.
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (index - static_cast<double>(low));
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    XSession x;

    // Read after the display is open and before the fork, so the figure includes fork and exec but
    // not the probe's own connection.
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        execvp(options.command[0], options.command);
        std::perror("startup_probe: exec");
        // Reached only if execvp failed. _exit skips the exit handlers and stdio buffers that the
        // child inherited from the probe.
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
        // Once found, the window is kept, and later rounds poll only its pixel.
        if (!window)
            window = x.findMapped(options.title);
        if (window) {
            const auto value = x.pixel(window, options.probe);
            // Zero is black and counts as not painted yet, so the probe point must lie where the
            // program paints another colour.
            if (value && *value != 0) {
                firstPixelMs = millisecondsSince(start);
                break;
            }
        }
        // Short enough to add little to the measured time, yet it leaves the processor to the
        // program being started.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    if (options.mode == "clicks") {
        if (options.buttons.empty())
            fail("--buttons needs at least one X,Y");
        x.click(window, options.prime);
        // Lets the repaint after the untimed click finish, so that it is not taken for the effect
        // of the first timed one.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<double> times;
        for (int i = 0; i < options.count; ++i) {
            // Read afresh before each click: the loop below waits for any difference from this
            // value, so each click has to change the colour at the probe point.
            const auto before = x.pixel(window, options.probe);
            const Clock::time_point clicked = Clock::now();
            x.click(window, options.buttons[static_cast<std::size_t>(i) % options.buttons.size()]);
            // Polls without sleeping, so a change is noticed within about one request to the
            // server.
            for (;;) {
                if (x.pixel(window, options.probe) != before)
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
            x.click(window, button);
            // Gives the program time to repaint before the next click or the picture.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (!x.writePpm(window, options.out))
            fail("could not write " + options.out);
    }

    x.close(window);
    int status = 0;
    rusage usage{};
    const auto closeDeadline = Clock::now() + std::chrono::seconds(10);
    // WNOHANG makes wait4 return 0 while the program still runs. Once it has ended, the same call
    // reaps it and fills in status and usage.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > closeDeadline) {
            kill(child, SIGKILL);
            // Blocks until the killed program is reaped, before fail ends the probe.
            wait4(child, &status, 0, &usage);
            fail("the program did not exit after its window was closed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Printed only now because the peak memory comes from wait4, after the program has exited.
    if (options.mode == "startup")
        std::printf("startup_ms=%.3f peak_rss_kib=%ld\n", firstPixelMs, usage.ru_maxrss);
    // The exit status has a meaning only after a normal exit, so a program ended by a signal also
    // yields 1.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
