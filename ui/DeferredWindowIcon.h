// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QWidget;

namespace Tetrafor {

// Gives the application its window icon, from the desktop's icon theme or
// else the built-in PNG, once the window has painted its first frame.
// Looking an icon up in a theme searches the theme's folders and loads Qt's
// icon plugins: milliseconds that the window need not wait for.
class DeferredWindowIcon : public QObject {
public:
    DeferredWindowIcon(QWidget& window, QString themeName, QString fallbackPath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QIcon windowIcon() const;
    QIcon builtInIcon() const;

    QWidget& window_;
    QString themeName_;
    QString fallbackPath_;
};

} // namespace Tetrafor
