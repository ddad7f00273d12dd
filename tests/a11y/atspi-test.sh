#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The program as a screen reader meets it, through AT-SPI, on its own D-Bus
# session and accessibility bus, which end with the test.
# Usage: atspi-test.sh TETRAFOR   (under xvfb-run)
set -euo pipefail
here=$(dirname "$0")
# Debian's python3: pyatspi and gi are installed for it alone.
exec dbus-run-session -- /usr/bin/python3 "$here/atspi_test.py" "$1"
