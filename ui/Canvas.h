// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Coverage.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace Tetrafor {

// The picture box: it keeps the picture that the commands drew, so covering,
// minimising or restoring the window never loses it. Until the first command
// the picture is transparent and the window's own background shows through.
// The picture has one pixel per canvas pixel; on a high-DPI screen it is
// enlarged without smoothing, so the shape's edges stay crisp.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    void clear(const QColor& color);
    void fillSpans(const std::vector<Span>& spans, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void matchPictureToSize();

    QImage picture_;
};

} // namespace Tetrafor
