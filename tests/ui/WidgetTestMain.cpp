// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// GoogleTest main for the widget tests: one QApplication for the whole run.
// Without a display the tests use Qt's offscreen platform; CI runs them once
// that way and once on a real X server.
#include "ModalDialogGuard.h"
#include "Translation.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Tetrafor::installTranslation(application);
    const Tetrafor::Testing::ModalDialogGuard guard;
    return RUN_ALL_TESTS();
}
