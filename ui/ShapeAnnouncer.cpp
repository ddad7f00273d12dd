// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "ShapeAnnouncer.h"

namespace Tetrafor {

// Keeps a hidden, empty widget that is renamed and shown again for each sentence.
ShapeAnnouncer::ShapeAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("shapeAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ShapeAnnouncer::announce(const QString& sentence)
{
    // On a widget already visible, show() alone would change nothing, so no new notification would
    // appear.
    hide();
    setAccessibleName(sentence);
    show();
}

} // namespace Tetrafor
