// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

namespace Tetrafor {

// A shortcut held down runs its command at the keyboard's repeat rate; what
// a screen reader is told waits for the key to come up, and only the last
// shape is said. A release that never arrives (a report took the keys, the
// window lost the focus) holds it back no longer than this, which is longer
// than any keyboard's delay before it repeats (660 ms on X, at most a second
// in desktops' settings).
inline constexpr int kHeldKeyReleaseMissedMs = 1500;

// When a screen reader is told what a command did. A shortcut held down runs
// its command at the keyboard's repeat rate, and a screen reader would say
// every shape in turn, long after the learner let go: while a shortcut's key
// is down, its commands' answers wait, and only the last is said, as the key
// comes up. A release that never arrives is given up after
// kHeldKeyReleaseMissedMs.
//
// The front end keeps the words and runs the timer; each call says what to do
// with both.
class HeldKeyAnswers {
public:
    enum class Timer {
        Keep,
        Restart, // from kHeldKeyReleaseMissedMs; when it runs out, call keyUp()
        Stop,
    };
    struct Next {
        bool say = false; // the answer just given, or the last that waited
        Timer timer = Timer::Keep;
    };

    // A shortcut's key went down, or repeated.
    Next keyDown();
    // A command has its answer.
    Next answer();
    // The key came up, or its release was given up.
    Next keyUp();

private:
    bool held_ = false;
    bool waiting_ = false;
};

} // namespace Tetrafor
