// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

namespace Tetrafor {

// Room that a window's frame takes around the client area (a title bar and
// borders), in device pixels, which the window leaves for it.
struct FrameSize {
    double width = 16;
    double height = 48;
};

// The device pixel ratio at which the window is shown on a work area of the
// given size in device pixels: the screen's own when the window and its
// frame fit there, else the largest whole eighth below it that fits (at an
// eighth the canvas and every control lie on whole device pixels), but never
// below one half.
double ratioThatFits(double screenRatio, double workWidth, double workHeight, FrameSize frame = {});

} // namespace Tetrafor
