// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// The monkey's actions: what a learner, and a hostile one, does, one line of
// text each (what --replay reads and a failure prints), and the seeded
// generator of them.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace Tetrafor {
struct ControlSpec;
}

namespace Tetrafor::Tools {

// One action, as --replay reads it and a failure prints it.
struct Action {
    std::string verb; // click, key, press, type, paste, answer, resize, move, unmap, cover
    std::string name; // a control's name, a key pressed (Tab, shift+Tab, space, Return, Escape), the answer's key
    std::string text; // typed or pasted
    int repeat = 1;   // a pasted text is `text` repeated this often,
    int length = 0;   // then cut to this many UTF-16 units (0: not cut)
    int pauseMs = 0;  // the learner's pause before it
};

// An action as one line of text, and back.
std::string line(const Action& a);
Action parseLine(const std::string& text);

// The actions a learner, and a hostile one, takes, with their weights.
class Generator {
public:
    explicit Generator(std::uint32_t seed, bool keepMapped = false);

    // An action, after a pause as a learner makes them: mostly a burst (under
    // 200 ms), sometimes a moment, now and then up to 2 s.
    Action next();

    // How the next report is answered (a paste's report has no Continue).
    std::string answerKey(bool paste);

private:
    Action nextAction();
    int below(int n);
    const ControlSpec& button();
    std::string typed();
    Action pasted();

    std::mt19937 random_;
    bool keepMapped_;
};

} // namespace Tetrafor::Tools
