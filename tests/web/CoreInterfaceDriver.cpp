// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// Runs the page's C interface natively, one request per line on standard
// input, one answer per line on standard output, so that the browser tests
// and the WebAssembly core can be held to the native core. Numbers cross as
// their bits in hex, texts as hex UTF-8:
//   corners B0 … B7      set the corners (float bits, x then y, A to D)
//   read                 → the corners
//   run ROW              the command of a row of the table → code, the corners
//   texts H0 … H9        "kresli" on eight texts + signs → code, the corners
//   render W H R         the picture's pixels            → changed box, digest
//   spans W H R          spans of the shape (R: double bits) → count, digest
//   dump W H R           the same spans, as "y x0 x1" triples on one line
//   placement W H        → 0 wholly, 1 partly, 2 not at all
//   controls             → the table of controls, as the page gets it (JSON)
//   words                → what the canvas shows, in words (a message as JSON)
// A NaN corner is written "nan", whatever its bits: compilers differ in the
// sign and payload they give a NaN, and no picture depends on them.
#include "CoreInterface.h"

#include "ControlTable.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "kresli", the command that reads the boxes.
const int kKresliRow = static_cast<int>(Tetrafor::rowOf("Kresli_B").value());

std::uint32_t floatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string cornersLine()
{
    tetrafor_read_corners();
    const float* corners = tetrafor_corner_buffer();
    std::string line;
    for (int i = 0; i < 8; ++i) {
        char word[16];
        if (std::isnan(corners[i]))
            std::snprintf(word, sizeof word, "nan");
        else
            std::snprintf(word, sizeof word, "%08" PRIx32, floatBits(corners[i]));
        line += (i ? " " : "") + std::string(word);
    }
    return line;
}

double doubleFromBits(const std::string& hex)
{
    const std::uint64_t bits = std::stoull(hex, nullptr, 16);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string bytesFromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// FNV-1a over the spans' numbers, as the test's script computes it.
std::uint32_t digest(const std::int32_t* data, int count)
{
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < 3 * count; ++i) {
        hash ^= static_cast<std::uint32_t>(data[i]);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string request;
        in >> request;
        std::string answer;
        if (request == "corners") {
            std::string hex;
            float* corners = tetrafor_corner_buffer();
            for (int i = 0; i < 8 && in >> hex; ++i) {
                const auto bits = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
                std::memcpy(&corners[i], &bits, sizeof bits);
            }
            tetrafor_write_corners();
            answer = cornersLine();
        } else if (request == "read") {
            answer = cornersLine();
        } else if (request == "run") {
            int row = 0;
            in >> row;
            const int result = tetrafor_run(row);
            answer = std::to_string(result) + " " + cornersLine();
        } else if (request == "render") {
            int width = 0, height = 0;
            std::string ratio;
            in >> width >> height >> ratio;
            const std::uint32_t* pixels = tetrafor_render(width, height, doubleFromBits(ratio));
            const std::int32_t* box = tetrafor_box();
            std::uint32_t hash = 2166136261u;
            if (pixels) {
                for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i)
                    hash = (hash ^ pixels[i]) * 16777619u;
            }
            char line[96];
            std::snprintf(line, sizeof line, "%d %d %d %d %08" PRIx32, box[0], box[1], box[2], box[3], hash);
            answer = line;
        } else if (request == "texts") {
            std::string texts;
            std::int32_t* lengths = tetrafor_length_buffer();
            std::string hex;
            for (int i = 0; i < 10; ++i) {
                hex.clear();
                in >> hex;
                if (hex == "-")
                    hex.clear();
                const std::string bytes = bytesFromHex(hex);
                lengths[i] = static_cast<std::int32_t>(bytes.size());
                texts += bytes;
            }
            char* buffer = tetrafor_text_buffer(static_cast<int>(texts.size()));
            std::memcpy(buffer, texts.data(), texts.size());
            const int result = tetrafor_run(kKresliRow);
            answer = std::to_string(result) + " " + cornersLine();
        } else if (request == "spans" || request == "dump") {
            int width = 0, height = 0;
            std::string ratio;
            in >> width >> height >> ratio;
            tetrafor_read_corners();
            const int count = tetrafor_spans(width, height, doubleFromBits(ratio));
            const std::int32_t* data = tetrafor_span_data();
            if (request == "spans") {
                char hash[16];
                std::snprintf(hash, sizeof hash, "%08" PRIx32, count > 0 ? digest(data, count) : 0u);
                answer = std::to_string(count) + " " + hash;
            } else {
                for (int i = 0; i < 3 * count; ++i)
                    answer += (i ? " " : "") + std::to_string(data[i]);
            }
        } else if (request == "words") {
            answer = tetrafor_shape_in_words();
        } else if (request == "controls") {
            answer = tetrafor_controls();
        } else if (request == "placement") {
            int width = 0, height = 0;
            in >> width >> height;
            answer = std::to_string(tetrafor_placement(width, height));
        } else {
            answer = "error: unknown request " + request;
        }
        std::cout << answer << '\n' << std::flush;
    }
    return 0;
}
