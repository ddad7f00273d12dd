// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

namespace Tetrafor {

// When a screen reader is told what a command did. A shortcut held down runs
// its command at the keyboard's repeat rate, and a screen reader would say
// every shape in turn, long after the learner let go: while a shortcut's key
// is down, its commands' answers wait, and only the last is said, as the key
// comes up. A release that never arrives is given up after
// kHeldKeyReleaseMissedMs (ControlTable.h).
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
