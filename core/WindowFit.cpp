// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "WindowFit.h"

#include "ControlTable.h"

#include <algorithm>
#include <cmath>

namespace Tetrafor {

double ratioThatFits(double screenRatio, double workWidth, double workHeight, FrameSize frame)
{
    constexpr double kSmallestRatio = 0.5;
    const auto fits = [&](double ratio) {
        return kClientWidth * ratio + frame.width <= workWidth && kClientHeight * ratio + frame.height <= workHeight;
    };
    // A screen ratio of one half or less comes back even when the window does not fit, so the
    // result never exceeds the screen's own.
    if (fits(screenRatio) || screenRatio <= kSmallestRatio)
        return screenRatio;
    double ratio = std::floor(screenRatio * 8) / 8;
    // An exact eighth has just failed the test above: 1.25 goes on to 1.125, while 1.3 first tries
    // 1.25.
    if (ratio == screenRatio)
        ratio -= 0.125;
    while (ratio > kSmallestRatio && !fits(ratio))
        ratio -= 0.125;
    return std::max(ratio, kSmallestRatio);
}

} // namespace Tetrafor
