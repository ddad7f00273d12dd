// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#include "DeferredWindowIcon.h"
#include "MainWindow.h"
#include "ScreenFit.h"
#include "Translation.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

bool hasDisplay()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// Qt ends a program that cannot reach its display with several lines and an
// abort. While the application starts, its messages are held back: if start-up
// fails, the first of them (which names the cause) becomes one line and a
// plain failure status; if it succeeds, they are passed on as usual.
QtMessageHandler qtHandler = nullptr;
bool startingUp = true;
QStringList heldMessages;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!startingUp) {
        qtHandler(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        heldMessages << message;
        return;
    }
    const QString cause = heldMessages.isEmpty() ? message : heldMessages.constFirst();
    std::fprintf(stderr, "tetrafor: cannot open a window: %s\n", qPrintable(cause.section(u'\n', 0, 0)));
    std::_Exit(EXIT_FAILURE);
}

void startUpDone()
{
    startingUp = false;
    for (const QString& message : std::exchange(heldMessages, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "tetrafor: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return EXIT_FAILURE;
    }
    qtHandler = qInstallMessageHandler(handleMessage);

    // The program takes no options, Qt's own included: none of them may change
    // the window, so Qt sees only the program's name.
    static char name[] = "tetrafor";
    static char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    static int qtArgc = 1;
    // The window's class on X11 (WM_CLASS) comes from this name, whatever
    // the program file is called; the menu entry's StartupWMClass matches it.
    QApplication::setApplicationName(QStringLiteral("tetrafor"));
    std::optional<QApplication> started(std::in_place, qtArgc, qtArgv);
    // On a screen too small for the window at its scale (a 150 % laptop),
    // the application starts again at the largest scale that shows it whole;
    // Qt takes its scale only as it starts.
    if (const std::optional<QByteArray> factor = Tetrafor::scaleFactorThatFits()) {
        started.reset();
        qputenv("QT_SCALE_FACTOR", *factor);
        started.emplace(qtArgc, qtArgv);
    }
    QApplication& application = *started;
    startUpDone();
    Tetrafor::installTranslation(application);
    // Lets the desktop match the window to its menu entry and icon, on
    // Wayland by the desktop file's name.
    const QString appId = QStringLiteral("org.tetrafor.Tetrafor");
    QGuiApplication::setDesktopFileName(appId);

    Tetrafor::MainWindow window;
    const Tetrafor::DeferredWindowIcon icon(window, appId, QStringLiteral(":/icons/") + appId + QStringLiteral(".png"));
    window.show();
    application.exec();
    return EXIT_SUCCESS;
}
