// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// The floor for start-up time and memory: a Qt window of the program's size
// with the same kinds of controls (one plain widget for the canvas, eight
// line edits, eleven push buttons) and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    static int qtArgc = 1;
    QApplication application(qtArgc, argv);
    (void)argc;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(832, 614);
    (new QWidget(&window))->setGeometry(24, 16, 552, 528);
    for (int i = 0; i < 8; ++i)
        (new QLineEdit(QStringLiteral("100"), &window))->setGeometry(608 + 120 * (i % 2), 24 + 36 * (i / 2), 84, 20);
    for (int i = 0; i < 11; ++i)
        (new QPushButton(QStringLiteral("button"), &window))
            ->setGeometry(600 + 110 * (i % 2), 168 + 44 * (i / 2), 80, 40);
    window.show();
    return application.exec();
}
