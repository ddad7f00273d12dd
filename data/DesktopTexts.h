// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once
// The desktop's words for the program: its menu entry and its AppStream
// description take them by key (@KEY@ in the .in files of data/). Qt
// Linguist translates them with the program's own texts, in the .ts files of
// core/i18n, in a context of their own that neither front end reads;
// generators/desktop_files.cpp writes them out, in every language, at build time.

#ifndef TETRAFOR_TRANSLATE_NOOP
#define TETRAFOR_TRANSLATE_NOOP(context, text) text
#endif

namespace Tetrafor {

inline constexpr const char* kDesktopTextContext = "Desktop";

struct DesktopText {
    const char* key;
    const char* source;
};

inline constexpr DesktopText kDesktopTexts[] = {
    //: The menu entry's generic name, as a menu lists it under the program's.
    {"GENERIC_NAME", TETRAFOR_TRANSLATE_NOOP("Desktop", "Plane Transformations")},
    //: The menu entry's tooltip.
    {"COMMENT", TETRAFOR_TRANSLATE_NOOP("Desktop", "Practise moving, turning and scaling a quadrilateral")},
    //: Words a desktop's search finds the program by, each followed by a semicolon.
    {"KEYWORDS", TETRAFOR_TRANSLATE_NOOP("Desktop", "geometry;transformation;rotation;scaling;quadrilateral;")},
    //: The one line a software centre shows under the program's name.
    {"SUMMARY", TETRAFOR_TRANSLATE_NOOP("Desktop", "Practise plane transformations on a quadrilateral")},
    //: The software centre's description, first paragraph.
    {"DESCRIPTION_1",
        TETRAFOR_TRANSLATE_NOOP("Desktop",
            "Type the corners A, B, C and D of a quadrilateral and draw it. Buttons move it by three pixels, turn it "
            "about A by 0.314 radian either way, and enlarge or shrink it about A.")},
    //: The software centre's description, second paragraph.
    {"DESCRIPTION_2",
        TETRAFOR_TRANSLATE_NOOP("Desktop",
            "The arithmetic is exact to the bit: corners are kept in single precision and every step rounds the same "
            "way on every run, so the drift after long sequences of steps is always the same, and the picture shows "
            "exactly the pixels inside the shape.")},
};

} // namespace Tetrafor
