// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "MonkeyActions.h"

#include "ControlTable.h"
#include "CoordinateEntry.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace Tetrafor::Tools {

namespace {

// Two hex digits a byte keep a text with spaces, tabs or UTF-8 in one word for parseLine's >>: "5
// a" becomes 352061. An empty text becomes "-", since an empty word would shift the fields after
// it.
std::string hexOf(const std::string& text)
{
    std::string out;
    char byte[3];
    // Unsigned, because a signed char from 0x80 up would widen to a negative int and print as
    // ffffff.. instead of its two digits.
    for (const unsigned char c : text) {
        std::snprintf(byte, sizeof byte, "%02x", c);
        out += byte;
    }
    return out.empty() ? "-" : out;
}

// Undoes hexOf pair by pair: "2d37" gives "-7". A lone digit at the end is left out.
std::string fromHex(const std::string& hex)
{
    std::string out;
    if (hex == "-")
        return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

} // namespace

// A click on button10 after 150 ms is written "click button10 - 1 0 150": verb, name, hex text,
// repeat, length, pause. parseLine reads the fields in this order, so the two change together.
std::string line(const Action& a)
{
    return a.verb + ' ' + (a.name.empty() ? "-" : a.name) + ' ' + hexOf(a.text) + ' ' + std::to_string(a.repeat) + ' '
        + std::to_string(a.length) + ' ' + std::to_string(a.pauseMs);
}

// A line that ends early leaves the later fields at Action's defaults: "click button10" gives
// repeat 1 and length 0.
Action parseLine(const std::string& text)
{
    std::istringstream in(text);
    Action a;
    std::string hex;
    in >> a.verb >> a.name >> hex >> a.repeat >> a.length;
    if (!(in >> a.pauseMs)) // older lists keep no pace
        a.pauseMs = 0;
    if (a.name == "-")
        a.name.clear();
    a.text = fromHex(hex);
    return a;
}

Generator::Generator(std::uint32_t seed, bool keepMapped)
    : random_(seed)
    , keepMapped_(keepMapped)
{
}

Action Generator::next()
{
    Action a = nextAction();
    const int pace = below(100);
    // 70 in 100 pauses are 0 to 199 ms, 25 are 200 to 599 ms and 5 are 600 to 1999 ms. A pace of
    // 80 and then a draw of 150 wait 350 ms. These draws follow the action's own, and a changed
    // order gives a seed another run.
    a.pauseMs = pace < 70 ? below(200) : pace < 95 ? 200 + below(400) : 600 + below(1400);
    return a;
}

std::string Generator::answerKey(bool paste)
{
    // alt+c stays last: a paste draws from the first two keys.
    return std::vector<std::string>{"Escape", "space", "alt+c"}[below(paste ? 2 : 3)];
}

Action Generator::nextAction()
{
    // The limits are cumulative, so a share is the gap to the limit before: "key" has 50 - 27 = 23
    // in 100. A new action has to take its share from another.
    const int pick = below(100);
    if (pick < 27)
        return {"click", std::string(button().name), "", 1};
    if (pick < 50)
        return {"key", std::string(button().name), "", 1};
    // A learner without a mouse: the keys of the form, wherever the focus is.
    if (pick < 62)
        return {"press",
            std::vector<std::string>{"Tab", "Tab", "shift+Tab", "space", "space", "Return", "Escape"}[below(7)], "", 1};
    if (pick < 75)
        return {"type", std::string(kCoordinateBoxes[below(8)]), typed(), 1};
    if (pick < 87)
        return pasted();
    if (pick < 90)
        return {"resize", "", "", 1};
    if (pick < 93)
        return {"move", "", "", 1};
    // With keepMapped_ the 3 in 100 of unmap go to cover, which then has 7.
    if (pick < 96)
        return {keepMapped_ ? "cover" : "unmap", "", "", 1};
    return {"cover", "", "", 1};
}

// Both bounds are inclusive, hence n - 1; n must be at least 1.
int Generator::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

// Draws rows until one is a button. Draw is kept half the time it comes up, so it is half as
// likely as another button. The table must hold a button, or the loop does not end.
const ControlSpec& Generator::button()
{
    for (;;) {
        const ControlSpec& c = kControls[static_cast<std::size_t>(below(static_cast<int>(kControls.size())))];
        if (c.kind == ControlKind::Button && (c.command != Command::Draw || below(2) == 0))
            return c;
    }
}

std::string Generator::typed()
{
    switch (below(6)) {
    case 0: return std::to_string(below(700) - 50);
    case 1: return std::string(below(3), ' ') + std::to_string(below(600)) + std::string(below(3), ' ');
    case 2: return "+" + std::to_string(below(500));
    case 3: return "-" + std::to_string(below(100));
    case 4: return std::vector<std::string>{"2147483648", "12.5", "1e3", "", "x9", "- 5"}[below(6)];
    default: return std::to_string(below(552));
    }
}

Action Generator::pasted()
{
    // Each entry has the same chance. The second is 6 * 174762 = 1048572 UTF-16 units long; the
    // emoji, two units each, make 256, one fewer than the 257 twos. The list is built before the
    // choice, so below(500) uses up a draw whichever entry is taken.
    const std::vector<Action> hostile{
        {"paste", "", "2", 257},
        {"paste", "", "x9 y8 ", 174762},
        {"paste", "", "\u0301", 300},
        {"paste", "", "5\u0301\u0301\u0301", 13},
        {"paste", "", "\u202eevil", 7},
        {"paste", "", "\U0001F600", 128},
        {"paste", "",
            "\u2212"
            "12",
            1},
        {"paste", "",
            "\u00a0"
            "42"
            "\u00a0",
            1},
        {"paste", "", "\t-7\t", 1},
        {"paste", "", std::to_string(below(500)), 1},
    };
    Action a = hostile[static_cast<std::size_t>(below(static_cast<int>(hostile.size())))];
    a.name = std::string(kCoordinateBoxes[below(8)]);
    return a;
}

} // namespace Tetrafor::Tools
