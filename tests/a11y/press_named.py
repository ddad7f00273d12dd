# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Presses, as a screen reader does, the first control of process PID whose
accessible name starts with PREFIX; exits 0 if it did, 1 if there is none
yet. A process of its own each time: it asks the accessibility bus afresh,
where a long-running client's view of the desktop may lag behind programs
that started and ended meanwhile.

Usage: press_named.py PID PREFIX   (/usr/bin/python3, on the session's bus)"""
import sys

from accessibility import find, press

import pyatspi

pid, prefix = int(sys.argv[1]), sys.argv[2]
for app in pyatspi.Registry.getDesktop(0):
    try:
        if app is None or app.get_process_id() != pid:
            continue
    except Exception:
        continue
    control = find(app, lambda a: (a.name or "").startswith(prefix))
    if control is not None:
        press(control)
        sys.exit(0)
sys.exit(1)
