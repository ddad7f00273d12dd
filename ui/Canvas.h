// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include "Picture.h"
#include "Raster.h"

#include <QWidget>

namespace Tetrafor {

// The picture box. It shows the exercise's picture (core/Picture.h) at the
// device resolution of the screen it is on, one image pixel per device
// pixel, each decided by the core's exact coverage, and paints it anew when
// that resolution changes. Until the first clear the window's own background
// shows through. Covering, minimising or restoring the window loses nothing.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    void setPicture(const Picture& picture);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    Raster raster_;
};

} // namespace Tetrafor
