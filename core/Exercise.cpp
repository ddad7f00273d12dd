// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Exercise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>

namespace Tetrafor {

namespace {

// Turns the error thrown while reading the boxes into a sentence with the box as a phrase and the
// typed text as a quote. The index goes into the report too, so that the front end can move the
// focus there.
Report refusal(const CoordinateError& error)
{
    // An error whose box has no index cannot be tied to a corner, so its own words are passed on
    // and no box takes the focus.
    const auto named = coordinateBoxIndex(error.box());
    if (!named)
        return {Text::CommandFailed, {Text::None, {Argument::verbatim(error.what())}}, std::nullopt};
    const std::size_t index = *named;
    Message details;
    details.arguments = {Argument::of(boxPhrase(index)), Argument::quote(error.text())};
    // Only a range error takes a third argument, the accepted range; the other refusals have two.
    if (error.why() == ParseStatus::RangeError) {
        details.text = Text::OutsideTheRange;
        details.arguments.push_back(Argument::of(coordinateRange()));
    } else {
        details.text = Text::NotAWholeNumber;
    }
    return {Text::CoordinateNotAccepted, std::move(details), index};
}

// What stopped a command that nothing here expected, in its own words if it
// has any. Builds nothing that could fail when memory is short.
Report failure(const char* what) noexcept
{
    Report report;
    try {
        // Null and empty text both end as UnknownError, so the report is never blank.
        if (what && *what)
            report.details = {Text::None, {Argument::verbatim(what)}};
        else
            report.details = {Text::UnknownError, {}};
    } catch (...) {
        report.details = {Text::UnknownError, {}};
    }
    return report;
}

// Corners' letters, each one character, as a list in words: "A", "A and B",
// "A, B and C".
Argument lettersInWords(const std::string& letters)
{
    if (letters.size() == 1)
        return Argument::verbatim(letters);
    std::string before(1, letters[0]);
    for (std::size_t i = 1; i + 1 < letters.size(); ++i)
        (before += ", ") += letters[i];
    return Argument::of(Message{Text::CornerPair,
        {Argument::verbatim(std::move(before)), Argument::verbatim(letters.substr(letters.size() - 1))}});
}

// Bits, not values: corners at NaN are the same shape as themselves.
bool sameCorners(const Shape::Corners& a, const Shape::Corners& b)
{
    // PointF is two floats without padding, so every byte compared belongs to a coordinate. Zero
    // and minus zero count as different here, which costs at most one extra fill.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

} // namespace

Outcome Exercise::run(Command command, const BoxTexts& texts, const NumberSigns& signs) noexcept
{
    Outcome outcome;
    try {
        if (command == Command::None)
            return outcome;
        if (clearsCanvas(command))
            clear();
        if (readsBoxes(command)) {
            refusedBox_.reset();
            setShapeFromTexts(shape_, texts, signs);
        } else if (const auto step = stepOf(command))
            shape_.apply(*step);
        fill();
        outcome.ran = true;
    } catch (const CoordinateError& error) {
        outcome.ran = true;
        refusedBox_ = coordinateBoxIndex(error.box());
        try {
            outcome.report = refusal(error);
        } catch (...) {
            outcome.report = failure(nullptr);
        }
    } catch (const std::exception& error) {
        outcome.ran = true;
        outcome.report = failure(error.what());
    } catch (...) {
        outcome.ran = true;
        outcome.report = failure(nullptr);
    }
    return outcome;
}

void Exercise::clear()
{
    picture_.cleared = true;
    // Raster::update compares this count with its own. One fill, a clear and one new fill give a
    // list of length 1 again, and only the count tells the two pictures apart.
    ++picture_.clears;
    picture_.fills.clear();
}

void Exercise::fill()
{
    // Filling a shape again over itself changes no pixel: kept once.
    const Shape::Corners& corners = shape_.corners();
    // All fills since the last clear are searched, not just the latest, so repeated refills do not
    // make the list grow.
    if (std::none_of(picture_.fills.begin(), picture_.fills.end(),
            [&](const Shape::Corners& f) { return sameCorners(f, corners); }))
        picture_.fills.push_back(corners);
}

Placement Exercise::placement() const
{
    // The canvas must stay the first row of kControls, since its size is taken from there.
    const ControlSpec& canvas = kControls.front();
    return Tetrafor::placement(shape_.corners(), canvas.width, canvas.height);
}

std::vector<Argument> Exercise::cornersInWords() const
{
    std::vector<Argument> corners;
    for (std::size_t i = 0; i < shape_.corners().size(); ++i) {
        const PointF& p = shape_.corners()[i];
        corners.push_back(Argument::of(Message{Text::CornerAt,
            {Argument::verbatim(cornerLetter(i)), Argument::of(spokenCoordinate(p.X)),
                Argument::of(spokenCoordinate(p.Y))}}));
    }
    return corners;
}

Message Exercise::shapeInWords() const
{
    Message words{Text::ShapeInWords, cornersInWords()};
    const ControlSpec& canvas = kControls.front();
    Message where{Text::NotOnTheCanvas, {}};
    switch (placement()) {
    case Placement::Wholly: where.text = Text::WhollyOnTheCanvas; break;
    case Placement::Partly: {
        // Which corners lie outside, or the one inside: a learner who cannot
        // see the canvas hears where to move it, in at most two letters.
        std::string outside;
        std::string inside;
        for (std::size_t i = 0; i < shape_.corners().size(); ++i)
            (cornerOnCanvas(shape_.corners()[i], canvas.width, canvas.height) ? inside : outside) += cornerLetter(i);
        if (inside.empty())
            where.text = Text::PartlyOnTheCanvasNoCornerInside;
        else if (inside.size() == 1)
            where = {Text::PartlyOnTheCanvasOneInside, {Argument::verbatim(inside)}};
        else
            where = {Text::PartlyOnTheCanvas, {lettersInWords(outside)}};
        break;
    }
    case Placement::NotAtAll: break;
    }
    words.arguments.push_back(Argument::of(std::move(where)));
    words.arguments.push_back(Argument::of(sizeInWords()));
    return words;
}

// From the leftmost corner to the rightmost and the top one to the bottom
// one, in the float arithmetic the corners themselves are in; a corner at
// NaN makes the size undefined, not the span of the other three.
Message Exercise::sizeInWords() const
{
    const Shape::Corners& corners = shape_.corners();
    auto span = [&](float PointF::*axis) {
        float low = corners[0].*axis;
        float high = low;
        for (const PointF& p : corners) {
            if (std::isnan(p.*axis))
                return p.*axis;
            low = std::min(low, p.*axis);
            high = std::max(high, p.*axis);
        }
        return high - low;
    };
    return {Text::ShapeSize,
        {Argument::of(spokenCoordinate(span(&PointF::X))), Argument::of(spokenCoordinate(span(&PointF::Y)))}};
}

Message Exercise::canvasInWords() const
{
    if (!picture_.fills.empty())
        return shapeInWords();
    if (!picture_.cleared)
        return {Text::NothingDrawnYet, {}};
    Message words{Text::NothingDrawn, cornersInWords()};
    // Which corners the refused command set: those before the refused box's.
    std::string set;
    for (std::size_t i = 0; refusedBox_ && i < *refusedBox_ / 2; ++i)
        set += cornerLetter(i);
    Message taken{Text::NoCornerTookNewValues, {}};
    if (!set.empty())
        taken = {Text::CornersTookNewValues, {lettersInWords(set)}};
    words.arguments.push_back(Argument::of(std::move(taken)));
    return words;
}

Report refusedPasteReport(std::size_t index, std::size_t wouldHold)
{
    // Both counts are whole numbers with grouping on.
    return {Text::TextNotPasted,
        {Text::PasteTooLong,
            {Argument::of(boxPhrase(index)), Argument::of(Number{double(kMaxBoxLength), 0, true}),
                Argument::of(Number{double(wouldHold), 0, true})}},
        index};
}

} // namespace Tetrafor
