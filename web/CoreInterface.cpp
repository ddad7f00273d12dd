// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoreInterface.h"

#include "ControlWords.h"
#include "Exercise.h"
#include "HeldKeyAnswers.h"
#include "Raster.h"
#include "ShortcutKeys.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
// Offers the exercise to a web page as plain C functions over one static Page. The caller fills
// the text, length or corner buffers in place, then calls the function that reads them; results
// come back as a number, or as a pointer into Page that holds until a later call rewrites that
// field. A command takes its texts and lengths first, then tetrafor_run(), then tetrafor_report().
// The functions that build texts, spans or pixels catch exceptions and answer with a code, null or
// a fixed string instead.
#define TETRAFOR_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define TETRAFOR_EXPORT
#endif

namespace {

using namespace Tetrafor;

// RGBA bytes read as one little-endian word.
constexpr Raster::Pixels kCanvasPixels{0x00000000u, 0xffffffffu, 0xff0000ffu};

// One exercise per instance of the module, as one window on the desktop.
struct Page {
    Exercise exercise;
    HeldKeyAnswers heldKey;
    Raster raster{kCanvasPixels};
    // Texts end to end without terminators. Commands and tetrafor_shortcut() share this buffer, so
    // each caller fills it anew.
    std::vector<char> texts;
    // Bytes of each text in the buffer: the eight boxes, then the two number signs.
    std::array<std::int32_t, 10> lengths{};
    // x and y of each corner in turn, so corner 2 lies at 4 and 5.
    std::array<float, 8> corners{};
    std::vector<Span> spans;
    std::vector<std::int32_t> spanData;
    // Left, top, right and bottom of what the last render changed.
    std::array<std::int32_t, 4> box{};
    std::string report;
    bool failed = false; // the last command failed without a report of its own
    std::string answer;  // the last JSON handed out but the report and controls
    std::string controls;
};

Page& page()
{
    static Page instance;
    return instance;
}

// Copies the corner buffer; the exercise's own shape is neither read nor changed here.
Shape::Corners bufferedCorners()
{
    const auto& c = page().corners;
    return {{{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}}};
}

// The ten texts of the buffers; false when the lengths do not fit the buffer.
bool bufferedTexts(BoxTexts& boxes, NumberSigns& signs)
{
    const Page& p = page();
    std::array<std::string, 10> read;
    std::size_t at = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto length = static_cast<std::size_t>(std::max(p.lengths[i], 0));
        // Compared with the room left, since at + length could wrap around. at never passes the
        // size, so the subtraction cannot. With 10 bytes and lengths 4 and 7, the second text is
        // refused: 7 is more than the 6 left.
        if (length > p.texts.size() - at)
            return false;
        read[i].assign(p.texts.data() + at, length);
        at += length;
    }
    // Reached only when all ten texts fit, so a false answer leaves the caller's boxes and signs
    // as they were.
    std::move(read.begin(), read.begin() + 8, boxes.begin());
    signs = {read[8], read[9]};
    return true;
}

// Gives the title as its key, the same key that controlsJson() lists under "texts", and -1 where
// the report concerns no box.
std::string reportJson(const Report& report)
{
    std::string out = "{\"title\":";
    appendJsonString(out, kTexts[static_cast<std::size_t>(report.title)].key);
    out += ",\"details\":" + toJson(report.details);
    out += ",\"box\":" + std::to_string(report.box ? static_cast<int>(*report.box) : -1) + '}';
    return out;
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Canvas: return "canvas";
    case ControlKind::CoordinateBox: return "box";
    case ControlKind::Button: return "button";
    }
    return "";
}

std::string controlsJson()
{
    std::string out = "{\"width\":" + std::to_string(kClientWidth) + ",\"height\":" + std::to_string(kClientHeight)
        + ",\"maxLength\":" + std::to_string(kMaxBoxLength) + ",\"narrowColumns\":" + std::to_string(kNarrowColumns)
        + ",\"context\":";
    appendJsonString(out, kTextContext);
    out += ",\"texts\":{";
    for (const TextRow& row : kTexts) {
        // The row's address tells the first row, the only one without a comma before it.
        if (&row != kTexts.data())
            out += ',';
        appendJsonString(out, row.key);
        out += ':';
        appendJsonString(out, row.source);
    }
    out += "},\"sayShape\":{\"shortcut\":";
    appendJsonString(out, kSayShapeShortcut);
    out += ",\"key\":";
    appendJsonString(out, splitShortcut(kSayShapeShortcut).key);
    out += ",\"meaning\":";
    appendJsonString(out, kTexts[static_cast<std::size_t>(Text::SayShapeMeaning)].key);
    out += "},\"heldKeyReleaseMissedMs\":" + std::to_string(kHeldKeyReleaseMissedMs);
    out += ",\"controls\":[";
    for (const ControlSpec& c : kControls) {
        if (&c != kControls.data())
            out += ',';
        out += "{\"kind\":";
        appendJsonString(out, kindName(c.kind));
        out += ",\"name\":";
        appendJsonString(out, c.name);
        out += ",\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y)
            + ",\"width\":" + std::to_string(c.width) + ",\"height\":" + std::to_string(c.height) + ",\"text\":";
        appendJsonString(out, c.text);
        out += ",\"largeFont\":";
        out += c.largeFont ? "true" : "false";
        out += ",\"command\":";
        out += c.command == Command::None ? "false" : "true";
        out += ",\"readsBoxes\":";
        out += readsBoxes(c.command) ? "true" : "false";
        out += ",\"clears\":";
        out += clearsCanvas(c.command) ? "true" : "false";
        out += ",\"shortcut\":";
        appendJsonString(out, c.shortcut);
        out += ",\"key\":";
        appendJsonString(out, splitShortcut(c.shortcut).key);
        out += ",\"narrow\":[" + std::to_string(c.narrow.row) + ',' + std::to_string(c.narrow.column) + ','
            + std::to_string(c.narrow.span) + ']';
        out += ",\"meaning\":";
        appendJsonString(out, kTexts[static_cast<std::size_t>(c.meaning)].key);
        // value() throws if a box's name has no index; tetrafor_controls() then answers with an
        // empty string.
        if (c.kind == ControlKind::CoordinateBox)
            out += ",\"box\":" + std::to_string(coordinateBoxIndex(c.name).value());
        // The page writes shortcuts as the table does.
        const ControlWords words = controlWords(c, c.kind == ControlKind::Canvas ? kSayShapeShortcut : c.shortcut);
        auto optional = [](const std::optional<Message>& m) { return m ? toJson(*m) : std::string("null"); };
        out += ",\"label\":" + toJson(words.name) + ",\"description\":" + optional(words.description)
            + ",\"tooltip\":" + optional(words.tooltip);
        out += '}';
    }
    return out + "]}";
}

// The slot owns the text, so the pointer holds until the slot is next assigned. The JSON is
// complete before this is called: if building it throws, the earlier answer stays.
const char* handOut(std::string& slot, std::string json)
{
    slot = std::move(json);
    return slot.c_str();
}

} // namespace

extern "C" {

// Sizes the buffer and hands it out for writing. Growing may move it, so a pointer from an earlier
// call must not be used again. Zero or less still gives one byte. The size asked for is also the
// limit that the readers check their lengths against.
TETRAFOR_EXPORT char* tetrafor_text_buffer(int bytes)
{
    try {
        auto& texts = page().texts;
        texts.resize(static_cast<std::size_t>(bytes > 0 ? bytes : 1));
        return texts.data();
    } catch (...) {
        return nullptr;
    }
}

TETRAFOR_EXPORT std::int32_t* tetrafor_length_buffer() { return page().lengths.data(); }

// Reads two texts lying end to end: with 1 and 4 bytes, typed is byte 0 and place is bytes 1 to 4.
// Answers with the row of the control, -2 for saying the shape, or -1 for no target or lengths
// that do not fit.
TETRAFOR_EXPORT int tetrafor_shortcut(int typedBytes, int placeBytes)
{
    const auto& texts = page().texts;
    // Negative lengths are refused before the conversion to size_t would make them huge; the sum
    // is made in size_t, where two ints cannot overflow.
    if (typedBytes < 0 || placeBytes < 0 || static_cast<std::size_t>(typedBytes) + placeBytes > texts.size())
        return -1;
    const std::string_view typed(texts.data(), static_cast<std::size_t>(typedBytes));
    const std::string_view place(texts.data() + typedBytes, static_cast<std::size_t>(placeBytes));
    const std::optional<KeyTarget> target = altKeyTarget(typed, place);
    if (!target)
        return -1;
    return target->sayShape ? -2 : static_cast<int>(target->row);
}

// Answers -1 when nothing ran, 0 when the command ran without a report, and otherwise a code that
// says a report is waiting in tetrafor_report(). The old report and failure mark are cleared
// first, so that they cannot be taken for this call's.
TETRAFOR_EXPORT int tetrafor_run(int row)
{
    Page& p = page();
    p.report.clear();
    p.failed = false;
    if (row < 0 || static_cast<std::size_t>(row) >= kControls.size())
        return -1;
    const Command command = kControls[static_cast<std::size_t>(row)].command;
    try {
        BoxTexts texts;
        NumberSigns signs;
        // Only commands that read the boxes need the buffers filled; for the others the texts stay
        // empty.
        if (readsBoxes(command) && !bufferedTexts(texts, signs)) {
            p.report = reportJson({Text::CommandFailed, {Text::UnknownError, {}}, std::nullopt});
            return 3;
        }
        const Outcome outcome = p.exercise.run(command, texts, signs);
        if (!outcome.ran)
            return -1;
        if (!outcome.report)
            return 0;
        p.report = reportJson(*outcome.report);
        const auto& details = outcome.report->details;
        // Box and reason share one number: 4 times the box, plus 1 for not a whole number or 2 for
        // outside the range. Box 5 gives 21 or 22. The remainder by 4 is never 3, so the plain 3
        // of other reports stays distinct.
        if (outcome.report->box && (details.text == Text::NotAWholeNumber || details.text == Text::OutsideTheRange))
            return static_cast<int>(4 * *outcome.report->box) + (details.text == Text::OutsideTheRange ? 2 : 1);
        return 3;
    } catch (...) {
        // No new report is built here, as that could throw again; the mark makes tetrafor_report()
        // hand out its fixed text.
        p.report.clear();
        p.failed = true;
        return 3;
    }
}

// Takes 0 for a key down, 1 for an answer ready and 2 for a key up. The caller runs the timer,
// whose length is in the controls' JSON.
TETRAFOR_EXPORT int tetrafor_held_key(int event)
{
    HeldKeyAnswers& held = page().heldKey;
    HeldKeyAnswers::Next next;
    switch (event) {
    case 0: next = held.keyDown(); break;
    case 1: next = held.answer(); break;
    case 2: next = held.keyUp(); break;
    default: return -1;
    }
    const int timer = next.timer == HeldKeyAnswers::Timer::Restart ? 2
        : next.timer == HeldKeyAnswers::Timer::Stop                ? 4
                                                                   : 0;
    // Bit 1 says to speak, 2 to restart the timer, 4 to stop it: 5 means speak and stop, 0 means
    // leave things as they are.
    return (next.say ? 1 : 0) + timer;
}

TETRAFOR_EXPORT const char* tetrafor_report()
{
    // What a failure says when even its report could not be made.
    static constexpr char kUnknownError[]
        = R"({"title":"commandFailed","details":{"text":"unknownError","arguments":[]},"box":-1})";
    const Page& p = page();
    return p.report.empty() && p.failed ? kUnknownError : p.report.c_str();
}

// Brings the box into 0 to 7 and a negative length to 0, which would otherwise become a huge
// size_t. The answer shares its slot with tetrafor_shape_in_words(), so read one before asking for
// the other.
TETRAFOR_EXPORT const char* tetrafor_paste_report(int box, int wouldHold)
{
    try {
        return handOut(page().answer,
            reportJson(refusedPasteReport(
                static_cast<std::size_t>(std::clamp(box, 0, 7)), static_cast<std::size_t>(std::max(wouldHold, 0)))));
    } catch (...) {
        return "";
    }
}

TETRAFOR_EXPORT const char* tetrafor_shape_in_words()
{
    try {
        return handOut(page().answer, toJson(page().exercise.canvasInWords()));
    } catch (...) {
        return "";
    }
}

TETRAFOR_EXPORT std::uint32_t* tetrafor_render(int width, int height, double ratio)
{
    Page& p = page();
    try {
        const Raster::Box changed = p.raster.update(p.exercise.picture(), width, height, ratio);
        p.box = {changed.left, changed.top, changed.right, changed.bottom};
        return p.raster.data();
    } catch (...) {
        // A fresh raster, so that the next render does not build on one whose update was cut
        // short.
        p.raster = Raster(kCanvasPixels);
        p.box = {};
        return nullptr;
    }
}

TETRAFOR_EXPORT const std::int32_t* tetrafor_box() { return page().box.data(); }

TETRAFOR_EXPORT float* tetrafor_corner_buffer() { return page().corners.data(); }

TETRAFOR_EXPORT void tetrafor_read_corners()
{
    Page& p = page();
    const Shape::Corners& corners = p.exercise.shape().corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        p.corners[2 * i] = corners[i].X;
        p.corners[2 * i + 1] = corners[i].Y;
    }
}

// Sets the exercise's corners straight from the buffer, running no command. Fill all eight numbers
// first, for instance with tetrafor_read_corners(), since all four corners are written.
TETRAFOR_EXPORT void tetrafor_write_corners()
{
    const Shape::Corners corners = bufferedCorners();
    for (std::size_t i = 0; i < corners.size(); ++i)
        page().exercise.shape().setCorner(i, corners[i]);
}

// Works on the buffered corners, not on the exercise's shape. Returns the number of spans, or -1
// on failure; each takes three numbers, so 2 spans mean 6 to read. Fetch tetrafor_span_data()
// after this call, as the resize may move the data.
TETRAFOR_EXPORT int tetrafor_spans(int width, int height, double ratio)
{
    Page& p = page();
    try {
        filledSpans(bufferedCorners(), width, height, p.spans, ratio);
        p.spanData.resize(3 * p.spans.size());
        for (std::size_t i = 0; i < p.spans.size(); ++i) {
            p.spanData[3 * i] = p.spans[i].y;
            p.spanData[3 * i + 1] = p.spans[i].x0;
            p.spanData[3 * i + 2] = p.spans[i].x1;
        }
        return static_cast<int>(p.spans.size());
    } catch (...) {
        return -1;
    }
}

TETRAFOR_EXPORT const std::int32_t* tetrafor_span_data() { return page().spanData.data(); }

// Judges the exercise's own shape, unlike tetrafor_spans(). A failure answers the same as a shape
// that is not placed at all.
TETRAFOR_EXPORT int tetrafor_placement(int width, int height)
{
    try {
        return static_cast<int>(placement(page().exercise.shape().corners(), width, height));
    } catch (...) {
        return static_cast<int>(Placement::NotAtAll);
    }
}

TETRAFOR_EXPORT const char* tetrafor_controls()
{
    std::string& json = page().controls;
    // Built at the first request and kept. json is assigned only once the whole text exists, so
    // after a failure it is still empty and the next call tries again.
    if (json.empty()) {
        try {
            json = controlsJson();
        } catch (...) {
            return "";
        }
    }
    return json.c_str();
}

} // extern "C"
