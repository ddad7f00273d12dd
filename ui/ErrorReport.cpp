// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ErrorReport.h"

#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace Tetrafor {

ErrorReport::ErrorReport(Icon icon, const QString& title, const QString& text, const QString& details, QWidget* parent)
    : QMessageBox(icon, title, text, NoButton, parent)
{
    // Announced by what it says, not by the window's title; a screen reader
    // reads the sentence from its label, so it is not the description too
    // (it would be read twice).
    setAccessibleName(text);
    setTextFormat(Qt::PlainText);
    setInformativeText(details);
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

void ErrorReport::showEvent(QShowEvent* event)
{
    // The message box settles its size only now, after the dialog has been
    // placed over its parent; a parent near the screen's edge, or a small
    // screen, can leave part of it off screen.
    QMessageBox::showEvent(event);
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        move(pos() + QPoint(x - frame.left(), y - frame.top()));
}

} // namespace Tetrafor
