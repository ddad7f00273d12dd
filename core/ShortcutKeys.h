// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Tetrafor {

// A shortcut is Alt and a key, and a key is known the way the learner reads
// it: by what it types on the keyboard's layout when that is plain ASCII, so
// that Alt+Z is the key labelled Z on a QWERTZ keyboard and the one labelled Y
// there does nothing. A key that types something else (the "í" of the Slovak
// digit row, where Shift gives 9; any Cyrillic letter) is known by its place:
// by the name of the key at the same place on a US keyboard. Named keys (the
// arrows) are the same on every layout.
//
// `typed` is the key's character as UTF-8, or its name when it types none
// ("Left", as Qt's portable key text names it); `place` the name of the key
// at its place on a US keyboard, empty when the platform does not say.
struct KeyTarget {
    bool sayShape = false; // the window's own key, which says the shape
    std::size_t row = 0;   // otherwise the row of the control whose command it runs
};

std::optional<KeyTarget> altKeyTarget(std::string_view typed, std::string_view place) noexcept;

// The name of the key at a place of a US keyboard, by the Linux input code of
// that place (what X11's and Wayland's key codes give, less 8); empty for a
// place that no shortcut could use.
std::string_view keyAtLinuxPlace(int code) noexcept;

// The same by a PC keyboard's scan code (set 1, as Windows gives it): in the
// block of letters and digits the Linux input codes are those scan codes;
// an extended code (E0, the arrows' block) is a place no letter has.
std::string_view keyAtScanCode(int code, bool extended) noexcept;

} // namespace Tetrafor
