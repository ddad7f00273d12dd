// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Raster.h"

#include <algorithm>
#include <utility>

namespace Tetrafor {

namespace {

Raster::Box unite(const Raster::Box& a, const Raster::Box& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

Raster::Box Raster::update(const Picture& picture, int width, int height, double ratio)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const bool sameCanvas = fresh_ && width == width_ && height == height_ && ratio == ratio_;
    Box changed;
    if (sameCanvas && picture.clears != clears_ && picture.cleared && background_ == pixels_.cleared) {
        // Cleared again: only where something was filled needs white.
        for (int y = marked_.top; y < marked_.bottom; ++y)
            paint(y, marked_.left, marked_.right, clearedRow_);
        changed = std::exchange(marked_, Box{});
        clears_ = picture.clears;
        painted_ = 0;
    } else if (!sameCanvas || picture.clears != clears_ || picture.fills.size() < painted_) {
        width_ = width;
        height_ = height;
        ratio_ = ratio;
        clears_ = picture.clears;
        painted_ = 0;
        fresh_ = true;
        background_ = picture.cleared ? pixels_.cleared : pixels_.untouched;
        filledRow_.assign(static_cast<std::size_t>(width), pixels_.filled);
        clearedRow_.assign(static_cast<std::size_t>(width), pixels_.cleared);
        data_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        const std::vector<std::uint32_t> backgroundRow(static_cast<std::size_t>(width), background_);
        for (int y = 0; y < height; ++y)
            paint(y, 0, width, backgroundRow);
        changed = {0, 0, width, height};
        marked_ = {};
    }
    for (; painted_ < picture.fills.size(); ++painted_) {
        const Box painted = paintFill(picture.fills[painted_]);
        changed = unite(changed, painted);
        marked_ = unite(marked_, painted);
    }
    return changed;
}

// Pixels are copied from a row that holds the colour, not filled one by one:
// the copy is the C library's vectorised memmove, twice as fast as the loop
// g++ makes of std::fill at -O2, which a shape covering the canvas shows
// (BENCHMARKS.md).
void Raster::paint(int y, int x0, int x1, const std::vector<std::uint32_t>& colourRow)
{
    std::copy_n(colourRow.begin(), x1 - x0, data_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0);
}

Raster::Box Raster::paintFill(const Shape::Corners& corners)
{
    filledSpans(corners, width_, height_, spans_, ratio_);
    if (spans_.empty())
        return {};
    Box box{width_, spans_.front().y, 0, spans_.back().y + 1};
    for (const Span& span : spans_) {
        paint(span.y, span.x0, span.x1, filledRow_);
        box.left = std::min(box.left, span.x0);
        box.right = std::max(box.right, span.x1);
    }
    return box;
}

} // namespace Tetrafor
