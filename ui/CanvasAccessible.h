// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QAccessibleWidget>

namespace Tetrafor {

// The canvas as assistive technology sees it: an image whose description is
// the shape in words. installFactory() also makes the main window a frame
// (a plain QWidget would be exposed as a filler), the announcer a
// notification and the boxes CoordinateBoxAccessible.
class CanvasAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit CanvasAccessible(QWidget* canvas);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

    static void installFactory();
};

} // namespace Tetrafor
