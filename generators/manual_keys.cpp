// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// Writes the manual page's list of command keys from the table of controls,
// in tab order, as roff: each shortcut, the button's label and what it does.
// data/CMakeLists.txt puts it into the page (data/tetrafor.1.in).
#include "ControlTable.h"
#include "Texts.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Text as roff shows it: a hyphen-minus is the minus sign, a backslash itself.
std::string roff(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '-' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

int main()
{
    using namespace Tetrafor;
    for (const ControlSpec& c : kControls) {
        if (c.shortcut.empty())
            continue;
        std::printf(".TP\n.B %s\n.BR \"%s\" :\n%s.\n", roff(c.shortcut).c_str(), roff(c.text).c_str(),
            roff(sourceOf(c.meaning)).c_str());
    }
    return 0;
}
