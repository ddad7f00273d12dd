#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# A taskbar can match the window to its menu entry and icon: the window's
# X11 class is the entry's StartupWMClass, whatever the program file is
# called, and the window carries an icon.
# Usage: desktop-identity-test.sh TETRAFOR DESKTOP_FILE  (under xvfb-run)
set -u
program=$1
desktop=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
ln -s "$(realpath "$program")" "$work/renamed-copy"
"$work/renamed-copy" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT

window=
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Form1"/ { print $1; exit }')
  [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q Icon && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window titled Form1 appeared"; exit 1; }

wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
[ -n "$wanted" ] || fail "the desktop entry has no StartupWMClass"
[ "$class" = "$wanted" ] || fail "WM_CLASS class is '$class', the desktop entry says '$wanted'"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || fail "the window has no icon"

[ "$failures" -eq 0 ] && echo "desktop identity test passed: class $class, with an icon"
exit "$failures"
