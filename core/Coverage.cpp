// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "Coverage.h"

#include "Orientation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Tetrafor {

namespace {

// An edge that crosses rows, stored from its lower to its higher y.
struct Edge {
    double x0, y0, x1, y1;
};

// The first row whose centre line j + 1/2 is at or past y, clamped to
// [0, height]; computed in double and clamped before any conversion to int.
int firstRowFrom(double y, int height) noexcept
{
    const double row = std::ceil(y - 0.5);
    return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(height)));
}

class RowCrossing {
public:
    RowCrossing(const Edge& edge, double centreY) noexcept
        : edge_(edge)
        , y_(centreY)
    {
    }

    // The first pixel whose centre is at or to the right of the crossing, or
    // width when there is none.
    int firstPixelRightOf(int width) const noexcept
    {
        // The crossing's x in plain floating point. With u = 2^-53 its error
        // is below 6.02u|q| + u|x0| (five roundings in q, one in the sum), so
        // 8u(|x0| + |q|) bounds it. When no pixel centre lies within that
        // bound, the estimate decides; otherwise it is only a guess and the
        // exact test decides, at the cost of a short binary search.
        const double q = (y_ - edge_.y0) * (edge_.x1 - edge_.x0) / (edge_.y1 - edge_.y0);
        const double x = edge_.x0 + q;
        const double error = 0x1p-50 * (std::fabs(edge_.x0) + std::fabs(q));
        const double w = width;
        if (x + error < 0.5)
            return 0;
        if (x - error > w - 0.5)
            return width;
        const int guess = static_cast<int>(std::clamp(std::ceil(x - 0.5), 0.0, w));
        if (std::fabs(x - (std::floor(x) + 0.5)) > error)
            return guess;

        int low = 0;      // every pixel before low is left of the crossing
        int high = width; // every pixel from high on is at or right of it
        if (guess < width && !atOrRightOf(guess))
            low = guess + 1;
        else if (guess > 0 && atOrRightOf(guess - 1))
            high = guess - 1;
        else
            return guess;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (atOrRightOf(mid))
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    }

private:
    bool atOrRightOf(int pixel) const noexcept
    {
        return orientation(edge_.x0, edge_.y0, edge_.x1, edge_.y1, pixel + 0.5, y_) <= 0;
    }

    const Edge& edge_;
    double y_;
};

} // namespace

double deviceRatio(double reported) noexcept
{
    constexpr double kSteps = 64.0;
    if (!(reported > 0.0)) // NaN included
        return 1.0;
    return std::clamp(std::round(reported * kSteps), 1.0, 64.0 * kSteps) / kSteps;
}

void filledSpans(const Shape::Corners& corners, int width, int height, std::vector<Span>& spans, double ratio)
{
    spans.clear();
    if (width <= 0 || height <= 0)
        return;
    for (const PointF& p : corners) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return;
    }

    // Exact: a float times a whole number of 64ths below 2^12 needs at most
    // 36 of a double's 53 bits, and stays far from overflow and underflow.
    const double r = deviceRatio(ratio);
    std::array<Edge, 4> edges{};
    std::size_t edgeCount = 0;
    double top = corners[0].Y * r;
    double bottom = top;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PointF& a = corners[i];
        const PointF& b = corners[(i + 1) % corners.size()];
        const double ax = a.X * r, ay = a.Y * r, bx = b.X * r, by = b.Y * r;
        top = std::min(top, ay);
        bottom = std::max(bottom, ay);
        if (ay < by)
            edges[edgeCount++] = {ax, ay, bx, by};
        else if (by < ay)
            edges[edgeCount++] = {bx, by, ax, ay};
    }

    const int firstRow = firstRowFrom(top, height);
    const int endRow = firstRowFrom(bottom, height);
    for (int row = firstRow; row < endRow; ++row) {
        const double centreY = row + 0.5;
        // A closed polygon crosses every row an even number of times, at most 4.
        std::array<int, 4> thresholds{};
        std::size_t count = 0;
        for (std::size_t e = 0; e < edgeCount; ++e) {
            if (edges[e].y0 <= centreY && centreY < edges[e].y1)
                thresholds[count++] = RowCrossing(edges[e], centreY).firstPixelRightOf(width);
        }
        // Insertion sort: at most four values.
        for (std::size_t k = 1; k < count; ++k) {
            for (std::size_t m = k; m > 0 && thresholds[m] < thresholds[m - 1]; --m)
                std::swap(thresholds[m], thresholds[m - 1]);
        }
        for (std::size_t k = 0; k + 1 < count; k += 2) {
            if (thresholds[k] < thresholds[k + 1])
                spans.push_back({row, thresholds[k], thresholds[k + 1]});
        }
    }
}

Placement placement(const Shape::Corners& corners, int width, int height)
{
    std::vector<Span> spans;
    filledSpans(corners, width, height, spans);
    if (spans.empty())
        return Placement::NotAtAll;
    const bool inside = std::all_of(
        corners.begin(), corners.end(), [&](const PointF& p) { return cornerOnCanvas(p, width, height); });
    return inside ? Placement::Wholly : Placement::Partly;
}

bool cornerOnCanvas(const PointF& p, int width, int height) noexcept
{
    return p.X >= 0.0f && p.X <= static_cast<float>(width) && p.Y >= 0.0f && p.Y <= static_cast<float>(height);
}

} // namespace Tetrafor
