// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "OutlineStyle.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace Tetrafor {

namespace {

// Contrast enough to be seen, with a little to spare for the rounding of
// colours to 8 bits.
constexpr double kOutlineContrast = 3.2;

double luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

namespace {

// The window's text, or where it does not stand out from the window either,
// black or white, the one farther from the window.
QColor contrastingColor(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (contrastRatio(text, window) >= kOutlineContrast)
        return text;
    return contrastRatio(Qt::black, window) > contrastRatio(Qt::white, window) ? QColor(Qt::black) : QColor(Qt::white);
}

// The first colour on the way from one colour to another, in sixteenths,
// that stands out from the window.
QColor firstStandingOut(const QColor& from, const QColor& to, const QColor& window)
{
    for (int step = 0; step <= 16; ++step) {
        const QColor colour = mix(from, to, step / 16.0);
        if (contrastRatio(colour, window) >= kOutlineContrast)
            return colour;
    }
    return to;
}

} // namespace

QColor OutlineStyle::outlineColor(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return firstStandingOut(window, contrastingColor(palette), window);
}

QColor OutlineStyle::focusColor(const QPalette& palette)
{
    return firstStandingOut(
        palette.color(QPalette::Highlight), contrastingColor(palette), palette.color(QPalette::Window));
}

void OutlineStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_FrameLineEdit && element != PE_PanelButtonCommand)
        return;
    // The focused control's edge in the theme's colour of focus, made
    // lighter or darker where that fades into the window (Adwaita-dark's
    // blue, 2.4:1): it is where the learner types.
    const bool focused = option->state & State_HasFocus;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(focused ? focusColor(option->palette) : outlineColor(option->palette), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace Tetrafor
