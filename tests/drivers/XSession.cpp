// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "XSession.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <ctime>

namespace Tetrafor::Tools {

namespace {

// The shift that brings a colour mask's lowest bit to bit 0.
int shiftOf(unsigned long mask)
{
    // A zero mask ends the loop at once and gives 0. For 0xff0000 the loop runs 16 times.
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The image's own masks say where each channel lies, so the result is 0xRRGGBB whatever the
// server's byte layout. With a red mask of 0xff0000, the value 0x123456 gives 0x12 for red, which
// is put back at bit 16.
std::uint32_t rgb(const XImage* image, unsigned long value)
{
    const auto channel
        = [&](unsigned long mask) { return static_cast<std::uint32_t>(((value & mask) >> shiftOf(mask)) & 0xff); };
    return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}

} // namespace

XSession::XSession()
    : display_(XOpenDisplay(nullptr))
{
    // A constructor that throws gets no destructor call, so XCloseDisplay never sees a null
    // display.
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    // Xlib's default handler ends the process on a protocol error. With this one, a call on a
    // vanished window returns its failure value instead, so callers must check results. The
    // handler is process-wide, not tied to this connection.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

XSession::~XSession() { XCloseDisplay(display_); }

// A window manager puts each top-level window into a frame of its own: the
// titled window is then a grandchild of the root, not a child.
std::vector<Window> XSession::windowsTitled(std::string_view title)
{
    std::vector<Window> found;
    // Only the root and its visible, non-matching children enter this list, so the search goes no
    // deeper than the root's grandchildren.
    std::vector<Window> pending{DefaultRootWindow(display_)};
    while (!pending.empty()) {
        const Window window = pending.back();
        pending.pop_back();
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        // The window may have gone since it was listed; the search goes on with the others.
        if (!XQueryTree(display_, window, &root, &parent, &children, &count))
            continue;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            char* name = nullptr;
            // The title must match in full. A match is not searched further, and the name is freed
            // below in either case.
            if (XFetchName(display_, children[i], &name) && name && title == name)
                found.push_back(children[i]);
            else if (window == DefaultRootWindow(display_))
                pending.push_back(children[i]);
            if (name)
                XFree(name);
        }
        if (children)
            XFree(children);
    }
    return found;
}

void XSession::moveMouse(Window window, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates, so the window's point is translated first.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    // Returns once the server has processed the motion; the program may not have handled it yet.
    XSync(display_, False);
}

void XSession::click(Window window, int x, int y)
{
    // Motion, press and release in one sequence, with no pause between.
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

bool XSession::key(KeySym symbol, bool alt, bool control)
{
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    // Leaves before any modifier is pressed, so a failure leaves no key held down.
    if (!code)
        return false;
    // Index 0 is the plain symbol of the key, index 1 the shifted one. On a US keymap, XK_A has
    // XK_a at index 0 and itself at index 1, so Shift is held; XK_a is found at index 0 and needs
    // none.
    const bool shift = keysymAt(code, 0) != symbol && keysymAt(code, 1) == symbol;
    std::vector<KeyCode> held;
    if (alt)
        held.push_back(XKeysymToKeycode(display_, XK_Alt_L));
    if (control)
        held.push_back(XKeysymToKeycode(display_, XK_Control_L));
    if (shift)
        held.push_back(XKeysymToKeycode(display_, XK_Shift_L));
    for (KeyCode k : held)
        XTestFakeKeyEvent(display_, k, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Modifiers go up only after the key, last pressed first: Alt, Control, key, then Control,
    // Alt.
    for (auto k = held.rbegin(); k != held.rend(); ++k)
        XTestFakeKeyEvent(display_, *k, False, CurrentTime);
    XSync(display_, False);
    return true;
}

KeyCode XSession::mapOnSpareKey(KeySym symbol)
{
    // The spare code is looked up once and reused, so each call replaces the symbol of the call
    // before. Tap one symbol before mapping the next.
    if (!spare_) {
        int first = 0, last = 0;
        XDisplayKeycodes(display_, &first, &last);
        for (int code = last; code >= first && !spare_; --code) {
            // A code counts as free when it has no plain symbol.
            if (keysymAt(static_cast<KeyCode>(code), 0) == NoSymbol)
                spare_ = static_cast<KeyCode>(code);
        }
        if (!spare_)
            throw std::runtime_error("no spare key to type with");
    }
    // The same symbol with and without Shift, so the state of Shift does not change what is typed.
    KeySym symbols[2] = {symbol, symbol};
    XChangeKeyboardMapping(display_, spare_, 2, symbols, 1);
    XSync(display_, False);
    return spare_;
}

void XSession::tap(KeyCode code)
{
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

std::optional<std::vector<std::uint32_t>> XSession::pixels(Window window, int x, int y, int width, int height)
{
    XImage* image = XGetImage(
        display_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // Also reached when the rectangle reaches outside the window: the server refuses it and the
    // error handler swallows the error.
    if (!image)
        return std::nullopt;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            out[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)]
                = rgb(image, XGetPixel(image, column, row));
    }
    XDestroyImage(image);
    return out;
}

bool XSession::writePpm(Window window, const std::string& path)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes))
        return false;
    // The pixels are read before the file is opened, so an unreadable window does not truncate an
    // existing file.
    const auto image = pixels(window, 0, 0, attributes.width, attributes.height);
    if (!image)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fprintf(file, "P6\n%d %d\n255\n", attributes.width, attributes.height) > 0;
    for (const std::uint32_t p : *image) {
        const unsigned char bytes[3]
            = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
        written = written && std::fwrite(bytes, 1, 3, file) == 3;
    }
    // fclose comes first so that the file is closed even after a failed write; it also reports
    // errors from flushing the last bytes.
    return std::fclose(file) == 0 && written;
}

void XSession::close(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

bool XSession::hasFocus(Window window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    const Window root = DefaultRootWindow(display_);
    // The focus may be on an inner widget, so the walk climbs from it through its parents. None
    // and PointerRoot are special values, not windows to query.
    while (focus != None && focus != PointerRoot && focus != root) {
        if (focus == window)
            return true;
        Window top = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, focus, &top, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

bool XSession::ping(Window window, int milliseconds, void (*meanwhile)())
{
    const Window root = DefaultRootWindow(display_);
    const Atom protocols = XInternAtom(display_, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(display_, "_NET_WM_PING", False);
    // The answer goes to the root window, to whoever listens there for
    // changes of the root itself (Qt sends it so) or of its children (Wine).
    XSelectInput(display_, root, StructureNotifyMask | SubstructureNotifyMask);
    // Each ping has its own number, so a late answer to one that timed out is not taken for the
    // current one.
    static long serial = 0;
    const long stamp = ++serial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(pingAtom);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
    // Counts the pauses, not the clock: time spent in `meanwhile` comes on top. A limit of 10
    // gives six rounds, a limit of 0 still one.
    for (int waited = 0; waited <= milliseconds; waited += 2) {
        // Other events waiting on this connection are read and dropped here.
        while (XPending(display_)) {
            XEvent answer{};
            XNextEvent(display_, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols
                && static_cast<Atom>(answer.xclient.data.l[0]) == pingAtom && answer.xclient.data.l[1] == stamp)
                return true;
        }
        if (meanwhile)
            meanwhile();
        struct timespec pause {
            0, 2'000'000
        };
        nanosleep(&pause, nullptr);
    }
    return false;
}

KeySym XSession::keysymAt(KeyCode code, int index)
{
    int perCode = 0;
    KeySym* symbols = XGetKeyboardMapping(display_, code, 1, &perCode);
    // A missing list or an index past the symbols per key code gives NoSymbol, so callers can
    // compare without checking.
    const KeySym symbol = symbols && index < perCode ? symbols[index] : NoSymbol;
    if (symbols)
        XFree(symbols);
    return symbol;
}

} // namespace Tetrafor::Tools
