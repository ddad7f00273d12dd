// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Coverage.h"
#include "Picture.h"

#include <cstdint>
#include <vector>

namespace Tetrafor {

// The picture in device pixels, 32 bits each in whatever format the front end
// shows (premultiplied ARGB on the desktop, RGBA bytes in a browser). Each
// pixel is decided by the exact coverage; only the three given values are
// ever written, nothing is smoothed or blended.
class Raster {
public:
    struct Pixels {
        std::uint32_t untouched; // the window's own background shows through
        std::uint32_t cleared;   // white
        std::uint32_t filled;    // red
    };
    // Device pixels [left, right) x [top, bottom).
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool empty() const noexcept { return left >= right || top >= bottom; }
        friend bool operator==(const Box&, const Box&) = default;
    };

    explicit Raster(Pixels pixels) noexcept
        : pixels_(pixels)
    {
    }

    // Brings the pixels up to the picture on a canvas of width x height
    // device pixels at the device ratio given (see filledSpans). Paints only
    // the fills added since the last update, unless the picture was cleared
    // or the size or ratio changed. Returns the box of pixels that changed.
    Box update(const Picture& picture, int width, int height, double ratio);

    std::uint32_t* data() noexcept { return data_.data(); }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

private:
    Box paintFill(const Shape::Corners& corners);
    void paint(int y, int x0, int x1, const std::vector<std::uint32_t>& colourRow);

    Pixels pixels_;
    std::vector<std::uint32_t> data_;
    std::vector<std::uint32_t> filledRow_; // a row of each colour to copy from
    std::vector<std::uint32_t> clearedRow_;
    std::vector<Span> spans_; // kept to reuse its memory from fill to fill
    int width_ = 0;
    int height_ = 0;
    double ratio_ = 0;
    std::uint64_t clears_ = 0;
    std::size_t painted_ = 0; // fills of the picture already in data_
    std::uint32_t background_ = 0;
    Box marked_;         // where data_ differs from its background
    bool fresh_ = false; // data_ matches some picture
};

} // namespace Tetrafor
