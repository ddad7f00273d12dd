#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The program as a process: started with stray arguments (Qt's own among
# them) on a real X server, its window closed as a window manager would, it
# must end with status 0; started with no display, it must say so in one line
# and fail.
# Usage: process-test.sh TETRAFOR STARTUP_PROBE  (under xvfb-run, black root)
set -u
program=$1
probe=$2
failures=0

# Qt's -platform, -geometry and -reverse would change or hide the window if
# they reached Qt; the probe only accepts a mapped window titled Form1 whose
# canvas is painted, and fails unless the program exits with status 0 after
# WM_DELETE_WINDOW.
if ! "$probe" startup --title Form1 --probe 124,116 -- \
    "$program" --nonsense -platform offscreen -geometry 10x10+5000+5000 -reverse extra words; then
  echo "FAIL: no painted window, or a failure status after the window was closed"
  failures=$((failures + 1))
fi

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
lines=$(printf '%s\n' "$message" | wc -l)
if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || ! grep -q display <<<"$message"; then
  echo "FAIL: without a display: status $status, message: $message"
  failures=$((failures + 1))
fi

message=$(env DISPLAY=:99999 -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
lines=$(printf '%s\n' "$message" | wc -l)
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ] || [ "$lines" -ne 1 ]; then
  echo "FAIL: with an unreachable display: status $status, message: $message"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "process test passed"
exit "$failures"
