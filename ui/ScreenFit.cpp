// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ScreenFit.h"

#include "ControlTable.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Tetrafor {

namespace {

constexpr double kSmallestRatio = 0.5;

bool fits(double ratio, QSizeF workArea)
{
    return kClientWidth * ratio + kFrameAllowance.width() <= workArea.width()
        && kClientHeight * ratio + kFrameAllowance.height() <= workArea.height();
}

} // namespace

double ratioThatFits(double screenRatio, QSizeF workArea)
{
    if (fits(screenRatio, workArea) || screenRatio <= kSmallestRatio)
        return screenRatio;
    double ratio = std::floor(screenRatio * 8) / 8;
    if (ratio == screenRatio)
        ratio -= 0.125;
    while (ratio > kSmallestRatio && !fits(ratio, workArea))
        ratio -= 0.125;
    return std::max(ratio, kSmallestRatio);
}

std::optional<QByteArray> scaleFactorThatFits()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const double ratio = screen->devicePixelRatio();
    const double fitted = ratioThatFits(ratio, QSizeF(screen->availableGeometry().size()) * ratio);
    if (fitted == ratio)
        return std::nullopt;
    // Qt's ratio is the screen's own times this factor.
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    return QByteArray::number((set && factor > 0 ? factor : 1.0) * fitted / ratio, 'g', 17);
}

} // namespace Tetrafor
