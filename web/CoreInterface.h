// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once
// The page's way into the core: plain C functions over one shape, which
// WebAssembly can export. Texts and corners cross in memory that the core
// owns; numbers cross as themselves. Nothing here throws.
//
//   page click ──► the page's command ──► clear its canvas
//                                    ──► tetrafor_set_from_texts (texts in
//                                        tetrafor_text_buffer) or tetrafor_apply
//                                    ──► tetrafor_read_corners, tetrafor_paint:
//                                        the spans, into the picture the page
//                                        shows through a view on its bytes

#include <cstdint>

extern "C" {

// The ten texts that "kresli" reads: the eight boxes in reading order, then
// the locale's minus and plus signs, all UTF-8, one after another in the text
// buffer, with their lengths in bytes in the length buffer. Returns a buffer
// of at least `bytes` bytes, or null when that much cannot be had.
char* tetrafor_text_buffer(int bytes);
std::int32_t* tetrafor_length_buffer();

// Sets the shape from the ten texts. Returns 0, or for the first refused box
// (index 0 to 7) 4 * index + 1 when its text is not a whole number and
// 4 * index + 2 when it is out of range; -1 if the core failed otherwise.
// The corners before the refused box are set, the others are unchanged.
int tetrafor_set_from_texts();

// One step of the shape: the value of Tetrafor::Step.
void tetrafor_apply(int step);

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

// The picture that the page shows: width x height device pixels, 32 bits
// each (RGBA bytes, as a canvas's image data holds them), in the module's
// memory, all of the given colour. Returns it, or null when that much cannot
// be had; the page reads its pixels through a view on the same bytes.
std::uint32_t* tetrafor_picture(int width, int height, std::uint32_t colour);

// Paints the polygon in the corner buffer into the picture in one colour,
// at the ratio given. Returns false when no pixel is filled; otherwise the
// box of what was painted is in tetrafor_box.
bool tetrafor_paint(std::uint32_t colour, double ratio);

// Paints the box [left, right) x [top, bottom) of the picture in one colour.
void tetrafor_paint_box(int left, int top, int right, int bottom, std::uint32_t colour);

// left, top, right, bottom: the box of the last tetrafor_paint.
const std::int32_t* tetrafor_box();

// Where the shape lies on a width x height canvas: 0 wholly, 1 partly,
// 2 not at all.
int tetrafor_placement(int width, int height);

// The window's controls as JSON, for the page to build itself from: the
// client area's size and, in tab order, each control's kind, name, place,
// text, font, step (-1: none), command, shortcut and meaning.
const char* tetrafor_controls();
}
