// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ShortcutKeys.h"

#include "ControlTable.h"

#include <algorithm>
#include <array>

namespace Tetrafor {

namespace {

// Resolves an Alt key press in two stages: keyAtLinuxPlace or keyAtScanCode turns a hardware code
// into the name of a US key, and altKeyTarget matches the typed text or that name against the
// shortcuts of the control table. Nothing here keeps state between calls, and an empty view stands
// for no key.
bool isAscii(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Folds ASCII letters only and ignores the C locale, so the bytes of a multi-byte UTF-8 character
// pass unchanged.
char upper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameKey(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

struct Place {
    int code;
    std::string_view key;
};

// The letters, digits and arrows of a US keyboard by their Linux input codes
// (linux/input-event-codes.h).
constexpr auto kUsPlaces = std::to_array<Place>({
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {103, "Up"},
    {105, "Left"},
    {106, "Right"},
    {108, "Down"},
});

} // namespace

std::optional<KeyTarget> altKeyTarget(std::string_view typed, std::string_view place) noexcept
{
    // The place is not tried again after an ASCII text that matches nothing: typed "y" with place
    // "Z" is looked up as Y alone.
    const std::string_view key = !typed.empty() && isAscii(typed) ? typed : place;
    if (key.empty())
        return std::nullopt;
    if (sameKey(key, splitShortcut(kSayShapeShortcut).key))
        return KeyTarget{true, 0};
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        // Rows without a shortcut are skipped, and the first matching row wins.
        if (!kControls[row].shortcut.empty() && sameKey(key, splitShortcut(kControls[row].shortcut).key))
            return KeyTarget{false, row};
    }
    return std::nullopt;
}

std::string_view keyAtLinuxPlace(int code) noexcept
{
    const auto* place
        = std::find_if(kUsPlaces.begin(), kUsPlaces.end(), [code](const Place& p) { return p.code == code; });
    return place == kUsPlaces.end() ? std::string_view{} : place->key;
}

std::string_view keyAtScanCode(int code, bool extended) noexcept
{
    // The arrows' input codes, 103 to 108, lie above this limit; without it scan code 103 would be
    // taken for Up.
    constexpr int kLastOfMainBlock = 0x58; // F12
    if (extended || code <= 0 || code > kLastOfMainBlock)
        return {};
    return keyAtLinuxPlace(code);
}

} // namespace Tetrafor
