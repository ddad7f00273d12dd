// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QByteArray>

#include <optional>

namespace Tetrafor {

// Read once the application is up: the QT_SCALE_FACTOR that shows the window
// whole on the primary screen's work area, when its own scale does not.
std::optional<QByteArray> scaleFactorThatFits();

} // namespace Tetrafor
