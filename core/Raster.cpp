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
        for (int y = marked_.top; y < marked_.bottom; ++y) {
            auto* row = data_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            std::fill(row + marked_.left, row + marked_.right, pixels_.cleared);
        }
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
        data_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background_);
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

Raster::Box Raster::paintFill(const Shape::Corners& corners)
{
    filledSpans(corners, width_, height_, spans_, ratio_);
    if (spans_.empty())
        return {};
    Box box{width_, spans_.front().y, 0, spans_.back().y + 1};
    for (const Span& span : spans_) {
        auto* row = data_.data() + static_cast<std::size_t>(span.y) * static_cast<std::size_t>(width_);
        std::fill(row + span.x0, row + span.x1, pixels_.filled);
        box.left = std::min(box.left, span.x0);
        box.right = std::max(box.right, span.x1);
    }
    return box;
}

} // namespace Tetrafor
