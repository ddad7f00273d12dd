# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""A held shortcut on a real X server: Alt+P held down turns the shape once
per key press the server sends, the first and every repeat, at the
keyboard's own rate. The presses are counted by a second client listening on
the window (xev), the turns read from the canvas's description (AT-SPI).

Usage: held_key_test.py PROGRAM   (under xvfb-run and dbus-run-session)"""
import math
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import pyatspi  # noqa: E402
from accessibility import Checks, application, find, start_bus, wait_for  # noqa: E402

PROGRAM = sys.argv[1]
check = Checks()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout.strip()


bus = start_bus()
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="")
program = subprocess.Popen([PROGRAM], env=environment)
listener = None
try:
    window = wait_for(lambda: xdotool("search", "--name", "^Form1$").split()[0])
    check(window is not None, "the window is up")
    app = application()
    canvas = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE))
    check(canvas is not None, "the canvas is on the accessibility bus")
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "alt+k")
    time.sleep(0.5)

    listener = subprocess.Popen(["xev", "-id", window, "-event", "keyboard"], stdout=subprocess.PIPE, text=True)
    time.sleep(0.5)
    # Held past the server's repeat delay (660 ms on Xvfb), short of the
    # twenty turns that make a whole circle.
    xdotool("keydown", "alt")
    xdotool("keydown", "p")
    time.sleep(1.1)
    xdotool("keyup", "p")
    xdotool("keyup", "alt")
    time.sleep(1.0)
    listener.terminate()
    events = listener.communicate(timeout=5)[0]
    presses = len(re.findall(r"KeyPress event.*\n.*\n.*\(keysym 0x70, p\)", events))
    check(presses > 2, f"the server sent the press and its repeats: {presses}")

    # B began 100 pixels right of A; each turn is 0.314 radian clockwise.
    said = canvas.description
    # Each coordinate as said: "100", "-12", "199 point 9", "minus 0 point 5".
    number = r"(minus 0 point [0-9]|-?[0-9]+(?: point [0-9])?)"

    def value(words):
        negative = words.startswith("minus ")
        whole, _, tenths = words.removeprefix("minus ").partition(" point ")
        magnitude = abs(int(whole)) + int(tenths or 0) / 10
        return -magnitude if negative or whole.startswith("-") else magnitude
    corners = [(value(x), value(y)) for x, y in re.findall(r"\b[A-D] at %s, %s" % (number, number), said)]
    (ax, ay), (bx, by) = corners[0], corners[1]
    angle = math.atan2(by - ay, bx - ax) % (2 * math.pi)
    turns = round(angle / 0.314)
    check(turns == presses % 20, f"one turn per press: {turns} turns for {presses} presses ({said})")
finally:
    if listener and listener.poll() is None:
        listener.kill()
    program.terminate()
    program.wait(timeout=10)
    bus.terminate()

check.exit()
