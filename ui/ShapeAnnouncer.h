// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QWidget>

namespace Tetrafor {

// What a screen reader says after a command, wherever the focus is: a
// notification, shown anew with each sentence. Screen readers speak a newly
// shown notification (Orca 43 speaks a changed name or description only for
// the focused object or the active window, and Qt 6.4 sends those changes
// without the new text). It takes no room and no focus: nothing of it is
// seen.
class ShapeAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit ShapeAnnouncer(QWidget* parent);

    void announce(const QString& sentence);
};

} // namespace Tetrafor
