// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Coverage.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tetrafor::Testing {

// The fill rule in exact rational arithmetic, written from the rule and not
// from the code under test. At a device ratio r = sixtyFourths/64, device row
// j samples the shape at y = (j + 1/2)/r; each crossing edge's exact x there
// gives the first device pixel whose centre (i + 1/2)/r is at or right of
// it, ceil(x r - 1/2).
inline std::vector<Span> oracleSpans(const Shape::Corners& corners, int width, int height, int sixtyFourths = 64)
{
    mpq_class r(sixtyFourths, 64);
    r.canonicalize();
    std::vector<Span> spans;
    for (const PointF& p : corners) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return spans;
    }
    const mpq_class half(1, 2);
    for (int row = 0; row < height; ++row) {
        const mpq_class centreY = (mpq_class(row) + half) / r;
        std::vector<int> thresholds;
        for (std::size_t i = 0; i < 4; ++i) {
            const mpq_class x1(corners[i].X), y1(corners[i].Y);
            const mpq_class x2(corners[(i + 1) % 4].X), y2(corners[(i + 1) % 4].Y);
            if (!(std::min(y1, y2) <= centreY && centreY < std::max(y1, y2)))
                continue;
            const mpq_class x = x1 + (centreY - y1) * (x2 - x1) / (y2 - y1);
            const mpq_class shifted = x * r - half;
            mpz_class first;
            mpz_cdiv_q(first.get_mpz_t(), shifted.get_num_mpz_t(), shifted.get_den_mpz_t());
            if (first < 0)
                first = 0;
            if (first > width)
                first = width;
            thresholds.push_back(static_cast<int>(first.get_si()));
        }
        std::sort(thresholds.begin(), thresholds.end());
        for (std::size_t k = 0; k + 1 < thresholds.size(); k += 2) {
            if (thresholds[k] < thresholds[k + 1])
                spans.push_back({row, thresholds[k], thresholds[k + 1]});
        }
    }
    return spans;
}

} // namespace Tetrafor::Testing
