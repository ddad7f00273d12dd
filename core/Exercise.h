// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

// How input flows through Tetrafor
//
//   click or shortcut on a control (either front end)
//     └─► Exercise::run(the row's command, the eight box texts)   this file
//           1. clear the picture to white                (not for the refill)
//           2. the row's step on the shape                core/Shape
//              or the eight texts, corner by corner      core/CoordinateEntry
//           3. fill the shape in red                     core/Picture
//         ◄── Outcome: nothing to say, or a Report (title, sentence as data,
//             the refused box)
//     front end: shows the picture (Raster: exact pixels, core/Coverage),
//     the report in its language (core/Texts), the shape in words.
//
// The front ends (ui/ for Qt, web/ for the page) build their controls from
// core/ControlTable.h and hold no command of their own: a new command is a
// table row, a Step and a text.

#include "ControlTable.h"
#include "CoordinateEntry.h"
#include "Coverage.h"
#include "Picture.h"
#include "Shape.h"
#include "Texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace Tetrafor {

using BoxTexts = std::array<std::string, 8>;

// What a front end says when a command stops: a title, a sentence, and the
// box that takes the focus (with its text selected) when the user goes on.
struct Report {
    Text title = Text::CommandFailed;
    Message details;
    std::optional<std::size_t> box;
};

struct Outcome {
    bool ran = false;             // false for a control without a command
    std::optional<Report> report; // the command stopped here
};

// One exercise: the shape, the picture of the canvas, and the commands of the
// table of controls that change them.
class Exercise {
public:
    // Runs one command whole. `texts` are read by Draw only; `signs` are the
    // locale's. Never throws: a refused text, or anything else that stops
    // the command, is in the outcome's report, and what was done before it
    // stays done (the picture cleared, corners before the refused one set).
    Outcome run(Command command, const BoxTexts& texts = {}, const NumberSigns& signs = {}) noexcept;

    const Shape& shape() const noexcept { return shape_; }
    Shape& shape() noexcept { return shape_; }
    const Picture& picture() const noexcept { return picture_; }

    // Where the shape lies on the canvas of the table of controls.
    Placement placement() const;

    // The shape for someone who cannot see it: first where it lies (and
    // which corners are outside the canvas), then its corners, then its size.
    Message shapeInWords() const;

    // What the canvas shows, for someone who cannot see it: the shape, or
    // that nothing is drawn, yet or since a refused coordinate cleared it
    // (then with the corners as they now are, some of them new).
    Message canvasInWords() const;

private:
    void clear();
    void fill();
    std::vector<Argument> cornersInWords() const;
    Message sizeInWords() const;

    Shape shape_;
    Picture picture_;
    // The box that stopped the last command that read them, if one did:
    // the corners before its corner took their new values.
    std::optional<std::size_t> refusedBox_;
};

// The report of a paste that would make box `index` hold `wouldHold`
// characters, more than kMaxBoxLength.
Report refusedPasteReport(std::size_t index, std::size_t wouldHold);

} // namespace Tetrafor
