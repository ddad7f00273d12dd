// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QMessageBox>

namespace Tetrafor {

// A report of the window: a message box whose texts are always plain text
// (never markup, whatever a refused text looks like) and which always lies
// wholly on the screen it appears on, so that its buttons can be reached.
class ErrorReport : public QMessageBox {
public:
    ErrorReport(Icon icon, const QString& title, const QString& text, const QString& details, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Tetrafor
