// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once
// The page's way into the core: plain C functions over one Exercise
// (core/Exercise.h, where the flow of input is described), which WebAssembly
// can export. Texts, corners and pixels cross in memory that the core owns;
// numbers cross as themselves; sentences cross as JSON messages that the page
// writes out in its language. Nothing here throws.
//
//   page click ──► tetrafor_run(the control's row)   (texts in the buffers)
//              ──► tetrafor_render: the picture's pixels, which the canvas's
//                  image data views; tetrafor_box: what changed
//              ──► tetrafor_report, tetrafor_shape_in_words: what to say

#include <cstdint>

extern "C" {

// The ten texts that "kresli" reads: the eight boxes in reading order, then
// the locale's minus and plus signs, all UTF-8, one after another in the text
// buffer, with their lengths in bytes in the length buffer. Returns a buffer
// of at least `bytes` bytes, or null when that much cannot be had.
char* tetrafor_text_buffer(int bytes);
std::int32_t* tetrafor_length_buffer();

// Runs the command of row `row` of the table of controls. Returns -1 when the
// row has no command, 0 when the command ran to its end, otherwise it stopped
// with a report (tetrafor_report): 4 * box + 1 when the box's text is not a
// whole number, 4 * box + 2 when it is out of range, 3 for anything else.
int tetrafor_run(int row);

// What a key pressed with Alt asks for (core/ShortcutKeys.h): what it types
// (UTF-8, or its name: "Left"), then the name of its place on a US keyboard
// ("Z", "9", "Left", or nothing), one after the other in the text buffer,
// their lengths in bytes given here. Returns the row of the control whose
// command it runs, -2 when it asks for the shape in words, -1 for nothing.
int tetrafor_shortcut(int typedBytes, int placeBytes);

// The last command's report as JSON, {"title":key,"details":message,"box":n}
// (box -1: none), or "" when it had none.
const char* tetrafor_report();

// The report of a paste that would make box `box` hold `wouldHold`
// characters, as JSON like tetrafor_report's.
const char* tetrafor_paste_report(int box, int wouldHold);

// When a screen reader is told a command's answer (core/HeldKeyAnswers.h):
// `event` 0 when a shortcut's key goes down or repeats, 1 when a command has
// its answer, 2 when the key comes up or its release is given up. Returns the
// sum of 1 (say the answer now: the one just given or the last that waited),
// 2 (start the release timer anew) and 4 (stop it); -1 for another event.
int tetrafor_held_key(int event);

// What the canvas shows in words (the shape, or that nothing is drawn), as a
// JSON message.
const char* tetrafor_shape_in_words();

// The picture in width x height device pixels at the device ratio given,
// RGBA bytes as a canvas's image data holds them (the untouched background
// transparent). Returns the pixels, or null when that much memory cannot be
// had; tetrafor_box then holds the box that changed since the last call.
std::uint32_t* tetrafor_render(int width, int height, double ratio);

// left, top, right, bottom: the box of the last tetrafor_render.
const std::int32_t* tetrafor_box();

// Eight floats, x then y of A to D: the shape's corners after
// tetrafor_read_corners, and the corners that tetrafor_write_corners and
// tetrafor_spans take.
float* tetrafor_corner_buffer();
void tetrafor_read_corners();
void tetrafor_write_corners();

// The device pixels that the polygon in the corner buffer covers on a canvas
// of width x height of them, at the device pixel ratio given (see
// Tetrafor::filledSpans). Returns the number of spans, whose rows and ends
// tetrafor_span_data then holds as y, x0, x1 triples, or -1 on failure.
int tetrafor_spans(int width, int height, double ratio);
const std::int32_t* tetrafor_span_data();

// Where the shape lies on a width x height canvas: 0 wholly, 1 partly,
// 2 not at all.
int tetrafor_placement(int width, int height);

// The window as JSON, which web/make-page.mjs writes into the page when it
// is built: the client area's
// size, the controls in tab order (kind, name, place, text, font, command,
// shortcut, meaning's key; for a box its name and description as messages),
// the texts' context, keys and English sources, and a box's length bound.
const char* tetrafor_controls();
}
