// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QByteArray>
#include <QSizeF>

#include <optional>

namespace Tetrafor {

// Room that a window manager's frame takes around the client area (a title
// bar and borders), in device pixels, which the window leaves for it.
inline constexpr QSizeF kFrameAllowance{16, 48};

// The device pixel ratio at which the window is shown on a work area of the
// given size in device pixels: the screen's own when the window and its
// frame fit there, else the largest whole eighth below it that fits (at an
// eighth the canvas and every control lie on whole device pixels), but never
// below one half.
double ratioThatFits(double screenRatio, QSizeF workArea);

// Read once the application is up: the QT_SCALE_FACTOR that shows the window
// whole on the primary screen's work area, when its own scale does not.
std::optional<QByteArray> scaleFactorThatFits();

} // namespace Tetrafor
