// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ScreenFit.h"

#include "WindowFit.h"

#include <QGuiApplication>
#include <QScreen>

namespace Tetrafor {

std::optional<QByteArray> scaleFactorThatFits()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const double ratio = screen->devicePixelRatio();
    const QSize workArea = screen->availableGeometry().size();
    const double fitted = ratioThatFits(ratio, workArea.width() * ratio, workArea.height() * ratio);
    if (fitted == ratio)
        return std::nullopt;
    // Qt's ratio is the screen's own times this factor.
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    return QByteArray::number((set && factor > 0 ? factor : 1.0) * fitted / ratio, 'g', 17);
}

} // namespace Tetrafor
