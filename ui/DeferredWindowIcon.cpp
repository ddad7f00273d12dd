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

// Without an icon theme of the desktop's own, Qt's theme is hicolor, where
// the icon installed with the program is this very picture; searching it
// would cost about a megabyte of memory for nothing.
QIcon DeferredWindowIcon::windowIcon() const
{
    if (QIcon::themeName() == QLatin1String("hicolor"))
        return builtInIcon();
    return QIcon::fromTheme(themeName_, builtInIcon());
}

bool DeferredWindowIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Queued, it runs once this frame has been painted.
        QMetaObject::invokeMethod(
            this, [this] { QApplication::setWindowIcon(windowIcon()); }, Qt::QueuedConnection);
    }
    return false;
}

} // namespace Tetrafor
