#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# Runs a Qt program as a client of a headless weston of its own (pixman,
# 1280x1024), the Wayland of GNOME's default session:
#   under-weston.sh COMMAND [ARGS...]
set -eu
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
trap '[ -z "$weston" ] || kill "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tetrafor-test QT_QPA_PLATFORM=wayland
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --log="$runtime/weston.log" </dev/null >/dev/null 2>&1 &
weston=$!
# Up once its socket takes clients.
tries=0
until [ -S "$runtime/$WAYLAND_DISPLAY" ] && [ -e "$runtime/$WAYLAND_DISPLAY.lock" ]; do
  if ! kill -0 "$weston" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.05
done
"$@"
