// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Coverage.h"
#include "Shape.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

namespace Tetrafor {

// The picture box. It keeps the picture as what it is, not as pixels: a
// background (the window's own until the first clear) and the shapes filled
// since the last clear. It shows them at the device resolution of the screen
// it is on, one image pixel per device pixel, each pixel decided by the
// core's exact coverage, and renders them again when that resolution changes.
// Only the background and the fill colours ever appear: nothing is smoothed
// or blended. Covering, minimising or restoring the window loses nothing.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    void clear(const QColor& color);
    void fillPolygon(const Shape::Corners& corners, const QColor& color);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fill {
        Shape::Corners corners;
        QRgb pixel;
    };

    bool alreadyFilled(const Fill& fill) const;
    void matchDevice();
    void draw(const Fill& fill);

    std::optional<QColor> background_; // none: the window's own shows through
    std::vector<Fill> fills_;          // since the last clear
    QImage picture_;                   // the above at picture_.devicePixelRatio()
    std::vector<Span> spans_;          // kept to reuse its memory from fill to fill
};

} // namespace Tetrafor
