// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace Tetrafor::Testing {

// A modal dialog runs its own event loop until it is answered: one that a
// test does not expect would wait for ctest's timeout. The guard fails the
// running test at once, naming the dialog, and closes it so that the test
// ends. A test that expects a dialog holds an ExpectingDialog while it may
// be open.
class ModalDialogGuard {
public:
    ModalDialogGuard()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] { check(); });
        timer_.start(50);
    }

    static int& expecting()
    {
        static int count = 0;
        return count;
    }

    static std::string describe(const QWidget* dialog)
    {
        std::string text = dialog->metaObject()->className();
        text
            += " \"" + dialog->objectName().toStdString() + "\", titled \"" + dialog->windowTitle().toStdString() + '"';
        if (const auto* box = qobject_cast<const QMessageBox*>(dialog))
            text += ": " + box->text().toStdString() + ' ' + box->informativeText().toStdString();
        return text;
    }

private:
    static void check()
    {
        if (expecting() > 0)
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->isModal())
                continue;
            ADD_FAILURE() << "an unexpected modal dialog opened: " << describe(window);
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
            else
                window->close();
        }
    }

    QTimer timer_;
};

struct ExpectingDialog {
    ExpectingDialog() { ++ModalDialogGuard::expecting(); }
    ~ExpectingDialog() { --ModalDialogGuard::expecting(); }
    ExpectingDialog(const ExpectingDialog&) = delete;
    ExpectingDialog& operator=(const ExpectingDialog&) = delete;
};

} // namespace Tetrafor::Testing
