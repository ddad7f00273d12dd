// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Build step: renders the program's SVG icon to a PNG of the given size, so
// that the built-in window icon needs no image plugin at run time.
//   render_icon SVG SIZE PNG
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon SVG SIZE PNG\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int size = std::atoi(argv[2]);
    const QPixmap pixmap = QIcon(QString::fromLocal8Bit(argv[1])).pixmap(QSize(size, size));
    if (pixmap.isNull() || !pixmap.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot render %s (is Qt's SVG plugin installed?)\n", argv[1]);
        return 1;
    }
    return 0;
}
