// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CoreInterface.h"

#include "ControlTable.h"
#include "CoordinateEntry.h"
#include "Coverage.h"
#include "Shape.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define TETRAFOR_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define TETRAFOR_EXPORT
#endif

namespace {

using namespace Tetrafor;

// One exercise per instance of the module, as one window on the desktop.
struct Exercise {
    Shape body;
    std::vector<char> texts;
    std::array<std::int32_t, 10> lengths{};
    std::array<float, 8> corners{};
    std::vector<Span> spans;
    std::vector<std::int32_t> spanData;
    std::vector<std::uint32_t> picture;
    int width = 0;
    int height = 0;
    std::array<std::int32_t, 4> box{};
    std::string controls;
};

Exercise& exercise()
{
    static Exercise instance;
    return instance;
}

Shape::Corners bufferedCorners()
{
    const auto& c = exercise().corners;
    return {{{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}}};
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

const char* commandName(Command command)
{
    switch (command) {
    case Command::None: return "";
    case Command::Draw: return "draw";
    case Command::Refill: return "refill";
    default: return "step";
    }
}

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string controlsJson()
{
    std::string out = "{\"width\":" + std::to_string(kClientWidth) + ",\"height\":" + std::to_string(kClientHeight)
        + ",\"controls\":[";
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
        const auto step = stepOf(c.command);
        out += ",\"step\":" + std::to_string(step ? static_cast<int>(*step) : -1) + ",\"command\":";
        appendJsonString(out, commandName(c.command));
        out += ",\"shortcut\":";
        appendJsonString(out, c.shortcut);
        out += ",\"meaning\":";
        appendJsonString(out, c.meaning);
        out += '}';
    }
    return out + "]}";
}

} // namespace

extern "C" {

TETRAFOR_EXPORT char* tetrafor_text_buffer(int bytes)
{
    try {
        auto& texts = exercise().texts;
        texts.resize(static_cast<std::size_t>(bytes > 0 ? bytes : 1));
        return texts.data();
    } catch (...) {
        return nullptr;
    }
}

TETRAFOR_EXPORT std::int32_t* tetrafor_length_buffer() { return exercise().lengths.data(); }

TETRAFOR_EXPORT int tetrafor_set_from_texts()
{
    Exercise& e = exercise();
    std::array<std::string, 10> read;
    std::size_t at = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto length = static_cast<std::size_t>(e.lengths[i] > 0 ? e.lengths[i] : 0);
        if (length > e.texts.size() - at)
            return -1;
        read[i].assign(e.texts.data() + at, length);
        at += length;
    }
    std::array<std::string, 8> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::move(read[i]);
    try {
        setShapeFromTexts(e.body, texts, {read[8], read[9]});
        return 0;
    } catch (const CoordinateError& error) {
        for (std::size_t i = 0; i < kCoordinateBoxes.size(); ++i) {
            if (kCoordinateBoxes[i] == error.box())
                return static_cast<int>(4 * i) + (error.why() == ParseStatus::RangeError ? 2 : 1);
        }
        return -1;
    } catch (...) {
        return -1;
    }
}

TETRAFOR_EXPORT void tetrafor_apply(int step)
{
    if (step >= static_cast<int>(Step::MoveLeft) && step <= static_cast<int>(Step::Shrink))
        exercise().body.apply(static_cast<Step>(step));
}

TETRAFOR_EXPORT float* tetrafor_corner_buffer() { return exercise().corners.data(); }

TETRAFOR_EXPORT void tetrafor_read_corners()
{
    Exercise& e = exercise();
    for (std::size_t i = 0; i < 4; ++i) {
        e.corners[2 * i] = e.body.corners()[i].X;
        e.corners[2 * i + 1] = e.body.corners()[i].Y;
    }
}

TETRAFOR_EXPORT void tetrafor_write_corners()
{
    const Shape::Corners corners = bufferedCorners();
    for (std::size_t i = 0; i < corners.size(); ++i)
        exercise().body.setCorner(i, corners[i]);
}

TETRAFOR_EXPORT int tetrafor_spans(int width, int height, double ratio)
{
    Exercise& e = exercise();
    try {
        filledSpans(bufferedCorners(), width, height, e.spans, ratio);
        e.spanData.resize(3 * e.spans.size());
        for (std::size_t i = 0; i < e.spans.size(); ++i) {
            e.spanData[3 * i] = e.spans[i].y;
            e.spanData[3 * i + 1] = e.spans[i].x0;
            e.spanData[3 * i + 2] = e.spans[i].x1;
        }
        return static_cast<int>(e.spans.size());
    } catch (...) {
        return -1;
    }
}

TETRAFOR_EXPORT const std::int32_t* tetrafor_span_data() { return exercise().spanData.data(); }

TETRAFOR_EXPORT std::uint32_t* tetrafor_picture(int width, int height, std::uint32_t colour)
{
    Exercise& e = exercise();
    try {
        e.width = std::max(width, 0);
        e.height = std::max(height, 0);
        e.picture.assign(static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height), colour);
        return e.picture.data();
    } catch (...) {
        e.width = e.height = 0;
        e.picture.clear();
        return nullptr;
    }
}

TETRAFOR_EXPORT void tetrafor_paint_box(int left, int top, int right, int bottom, std::uint32_t colour)
{
    Exercise& e = exercise();
    left = std::clamp(left, 0, e.width);
    right = std::clamp(right, left, e.width);
    top = std::clamp(top, 0, e.height);
    bottom = std::clamp(bottom, top, e.height);
    for (int y = top; y < bottom; ++y) {
        auto* row = e.picture.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(e.width);
        std::fill(row + left, row + right, colour);
    }
}

TETRAFOR_EXPORT bool tetrafor_paint(std::uint32_t colour, double ratio)
{
    Exercise& e = exercise();
    try {
        filledSpans(bufferedCorners(), e.width, e.height, e.spans, ratio);
    } catch (...) {
        return false;
    }
    if (e.spans.empty())
        return false;
    int left = e.width;
    int right = 0;
    for (const Span& span : e.spans) {
        auto* row = e.picture.data() + static_cast<std::size_t>(span.y) * static_cast<std::size_t>(e.width);
        std::fill(row + span.x0, row + span.x1, colour);
        left = std::min(left, span.x0);
        right = std::max(right, span.x1);
    }
    e.box = {left, e.spans.front().y, right, e.spans.back().y + 1};
    return true;
}

TETRAFOR_EXPORT const std::int32_t* tetrafor_box() { return exercise().box.data(); }

TETRAFOR_EXPORT int tetrafor_placement(int width, int height)
{
    try {
        return static_cast<int>(placement(exercise().body.corners(), width, height));
    } catch (...) {
        return static_cast<int>(Placement::NotAtAll);
    }
}

TETRAFOR_EXPORT const char* tetrafor_controls()
{
    std::string& json = exercise().controls;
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
