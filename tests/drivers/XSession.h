// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

// One connection to the X server for the tools that drive the real program:
// its windows found by title, the pointer and keys through XTest, pixels read
// from the screen. Windows come and go while the program works (a report
// opens and closes), so X errors about them are ignored, not fatal.

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tetrafor::Tools {

class XSession {
public:
    // Opens $DISPLAY; throws std::runtime_error when it cannot.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }

    // The mapped top-level windows of that title, in stacking order.
    std::vector<Window> windowsTitled(std::string_view title);

    // The pointer moved to (x, y) of the window and, for a click, the left
    // button pressed and released there, in one XTest sequence.
    void moveMouse(Window window, int x, int y);
    void click(Window window, int x, int y);

    // A key by its keysym, with Alt or Ctrl held as asked (and Shift where
    // the keymap needs it for that symbol). False when no key gives it.
    bool key(KeySym symbol, bool alt = false, bool control = false);

    // A key that gives `symbol` though the keymap has none: a spare key code
    // remapped to it, as an input method's keyboard would. The program must
    // learn the new keymap before the key is pressed (tap).
    KeyCode mapOnSpareKey(KeySym symbol);
    void tap(KeyCode code);

    // The pixels of a rectangle of the window, as 0xRRGGBB rows; nothing
    // when the window cannot be read (unmapped, gone).
    std::optional<std::vector<std::uint32_t>> pixels(Window window, int x, int y, int width, int height);

    // The window's client area as a binary PPM.
    bool writePpm(Window window, const std::string& path);

    // Whether keys go to the window now: the server's input focus is on
    // it or on a window inside it.
    bool hasFocus(Window window);

    // Asks the window to close, as a window manager does (WM_DELETE_WINDOW).
    void close(Window window);

    // Sends the window a _NET_WM_PING and waits for its answer, which it
    // gives once it has handled every event before: true when it came
    // within the time. `meanwhile` runs while waiting (a tool that serves
    // the clipboard must go on serving it, or the window waits for it).
    bool ping(Window window, int milliseconds, void (*meanwhile)() = nullptr);

private:
    KeySym keysymAt(KeyCode code, int index);

    Display* display_;
    KeyCode spare_ = 0;
};

} // namespace Tetrafor::Tools
