// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "DeferredWindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include <utility>

namespace Tetrafor {

DeferredWindowIcon::DeferredWindowIcon(QWidget& window, QString themeName, QString fallbackPath)
    : window_(window)
    , themeName_(std::move(themeName))
    , fallbackPath_(std::move(fallbackPath))
{
    window_.installEventFilter(this);
}

// A PNG read as a PNG: left to guess the format, Qt would load every image
// plugin it has to ask each of them (about 1.7 MB of memory).
QIcon DeferredWindowIcon::builtInIcon() const
{
    QImageReader reader(fallbackPath_, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

bool DeferredWindowIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Queued, it runs once this frame has been painted. The frame may
        // still wait in the connection's buffer for the event loop to go
        // idle: sync sends it to the window system first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QGuiApplication::sync();
                QApplication::setWindowIcon(QIcon::fromTheme(themeName_, builtInIcon()));
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace Tetrafor
