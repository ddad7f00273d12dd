// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Random input for the real program on the X server in $DISPLAY, replayable
// by seed: clicks, shortcuts, the form's keys (Tab, Shift+Tab, Space, Return,
// Escape, the focus followed), typing, pastes (hostile ones among them), the
// reports answered by key, the window resized, moved, unmapped and covered.
// After every command the canvas is read back and held, pixel for pixel, to
// the picture that the core's own Exercise and Raster give for the same
// commands, computed here, apart from the window; before every action it
// must still show that picture (a step that runs by itself shows up there).
//
//   tetrafor_monkey [--seed N] [--actions N | --seconds S] [--replay FILE]
//                   [--save FILE] [--keep-mapped] -- PROGRAM [ARGS...]
//
// --keep-mapped covers the window where it would unmap it: a Windows program
// under Wine with no window manager takes no keys after its X window has
// been unmapped and mapped again from outside, which nothing on Windows does.
//
// Prints a line of figures (actions, canvas checks, slowest answer, resident
// memory at the start and the end); on a failure, the seed, what differed
// and the actions so far, in the words that --replay reads, and exits 1.
#include <QGuiApplication>

// After Qt's headers: Xlib's macros would break them.
#include "Monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

using namespace Tetrafor::Tools;

int main(int argc, char** argv)
{
    std::uint32_t seed = 1;
    int actions = 200;
    double seconds = 0;
    std::string replay, save, log;
    bool keepMapped = false;
    char** command = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return std::string(argv[++i]);
        };
        if (arg == "--") {
            command = argv + i + 1;
            break;
        } else if (arg == "--seed") {
            seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (arg == "--actions") {
            actions = std::stoi(value());
        } else if (arg == "--seconds") {
            seconds = std::stod(value());
        } else if (arg == "--replay") {
            replay = value();
        } else if (arg == "--log") {
            log = value();
        } else if (arg == "--save") {
            save = value();
        } else if (arg == "--keep-mapped") {
            keepMapped = true;
        } else {
            fail("unknown option " + arg);
        }
    }
    if (!command || !*command)
        fail("usage: tetrafor_monkey [--seed N] [--actions N | --seconds S] [--replay FILE | --log FILE] [--save FILE] "
             "[--keep-mapped] -- PROGRAM");

    // The clipboard is served by this process's Qt, on the same display.
    static char name[] = "tetrafor_monkey";
    static char* qtArgv[] = {name, nullptr};
    static int qtArgc = 1;
    QGuiApplication application(qtArgc, qtArgv);

    const pid_t program = fork();
    if (program == 0) {
        execvp(command[0], command);
        std::_Exit(127);
    }
    std::vector<Action> list;
    if (!replay.empty()) {
        std::ifstream in(replay);
        std::string text;
        while (std::getline(in, text)) {
            if (!text.empty() && text[0] != '#')
                list.push_back(parseLine(text));
        }
    } else if (seconds <= 0) {
        Generator generator(seed, keepMapped);
        for (int i = 0; i < actions; ++i)
            list.push_back(generator.next());
    }
    bool passed = false;
    try {
        Monkey monkey(program, seed, keepMapped);
        if (!log.empty()) {
            std::ifstream in(log);
            std::vector<std::string> lines;
            for (std::string text; std::getline(in, text);)
                lines.push_back(text);
            if (lines.empty())
                fail("cannot read " + log);
            passed = monkey.replayLog(lines);
        } else {
            passed = monkey.run(list, seconds);
        }
        if (passed)
            monkey.report();
        if (!save.empty())
            monkey.save(save);
    } catch (const std::exception& error) {
        kill(program, SIGKILL);
        fail(error.what());
    }
    int status = 0;
    if (waitpid(program, &status, WNOHANG) == program)
        return passed ? (std::printf("monkey: the program ended by itself\n"), 1) : 1;
    kill(program, SIGTERM);
    waitpid(program, &status, 0);
    return passed ? 0 : 1;
}
