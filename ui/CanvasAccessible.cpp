// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "CanvasAccessible.h"

#include "Canvas.h"
#include "CoordinateBox.h"
#include "CoordinateBoxAccessible.h"
#include "MainWindow.h"
#include "ShapeAnnouncer.h"

namespace Tetrafor {

namespace {

// Tells assistive technology what the canvas, main window, coordinate boxes and announcer are.
// Once the factory is registered, Qt hands it a class name and an object, and gets back a new
// interface for those four classes or null for others. The canvas's interface reads its
// description, size and screen position from the widget at each query, so it keeps no copy that
// could go stale.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(Canvas::staticMetaObject.className()))
        return new CanvasAccessible(widget);
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(CoordinateBox::staticMetaObject.className()))
        return new CoordinateBoxAccessible(widget);
    if (className == QLatin1String(ShapeAnnouncer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

CanvasAccessible::CanvasAccessible(QWidget* canvas)
    : QAccessibleWidget(canvas, QAccessible::Graphic)
{
}

void* CanvasAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes, the void pointer must address the image part, not
    // the start of the object.
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CanvasAccessible::imageDescription() const { return widget()->accessibleDescription(); }

QSize CanvasAccessible::imageSize() const { return widget()->size(); }

QPoint CanvasAccessible::imagePosition() const { return widget()->mapToGlobal(QPoint(0, 0)); }

void CanvasAccessible::installFactory()
{
    // A function-local static is initialised once, so calling this again does not register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Tetrafor
