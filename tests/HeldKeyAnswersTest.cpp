// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "HeldKeyAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Tetrafor::HeldKeyAnswers;

// Events as letters: d a key down (or repeat), a an answer, u the key up (or
// its release given up). What follows each: s said, . nothing said; and the
// release timer: + restarted, x stopped, blank kept.
struct Case {
    const char* name;
    std::string_view events;
    std::string_view followed;
};

constexpr Case kCases[] = {
    {"a click's answer is said at once", "a", "s "},
    {"a held key's answers wait, the last is said as it comes up", "dadadau", ".+.+.+.+.+.+sx"},
    {"a key that ran nothing says nothing as it comes up", "du", ".+.x"},
    {"a key that comes up twice says once", "daduu", ".+.+.+sx. "},
    {"after the key is up, answers are said at once again", "daua", ".+.+sxs "},
    {"a lone key up does nothing", "ua", ". s "},
};

std::string follow(HeldKeyAnswers& held, char event)
{
    const HeldKeyAnswers::Next next = event == 'd' ? held.keyDown() : event == 'a' ? held.answer() : held.keyUp();
    std::string out(1, next.say ? 's' : '.');
    switch (next.timer) {
    case HeldKeyAnswers::Timer::Keep: return out + ' ';
    case HeldKeyAnswers::Timer::Restart: return out + '+';
    case HeldKeyAnswers::Timer::Stop: return out + 'x';
    }
    return out;
}

TEST(HeldKeyAnswers, SaysAClickAtOnceAndAHeldKeyOnceAsItComesUp)
{
    for (const Case& c : kCases) {
        HeldKeyAnswers held;
        std::string followed;
        for (const char event : c.events)
            followed += follow(held, event);
        EXPECT_EQ(followed, c.followed) << c.name;
    }
}

} // namespace
