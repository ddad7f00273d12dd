// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace Tetrafor {

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The desktop's style, with every box's and button's outline drawn in a
// colour that stands out from the window by at least 3:1 (WCAG 1.4.11): a
// dark theme's or a black and white palette's outlines may not. The colour
// is the one nearest the window's between it and the window's text; the
// focused control's, the one nearest the theme's colour of focus.
class OutlineStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    static QColor outlineColor(const QPalette& palette);
    static QColor focusColor(const QPalette& palette);

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace Tetrafor
