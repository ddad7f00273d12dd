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
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import pyatspi  # noqa: E402
from accessibility import Checks, application, find, start_bus, wait_for  # noqa: E402

PROGRAM = sys.argv[1]
TURN = 0.314  # radian, clockwise, about A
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
    check(wait_for(lambda: "A at" in canvas.description), "the shape is drawn")

    listener = subprocess.Popen(["xev", "-id", window, "-event", "keyboard"], stdout=subprocess.PIPE, text=True)
    heard = []

    def heard_key(key, since):
        """A key the program leaves alone, typed until xev prints its
        release: xev then listens, and has printed every key before it."""
        xdotool("key", key)
        ready, _, _ = select.select([listener.stdout], [], [], 0.2)
        if ready:
            heard.append(os.read(listener.stdout.fileno(), 65536).decode())
        return re.search(r"KeyRelease event(.*\n){2}.*" + key, "".join(heard)[since:])
    check(wait_for(lambda: heard_key("Shift_L", 0)), "xev listens to the window's keys")
    held_from = len("".join(heard))
    # Held past the server's repeat delay (660 ms on Xvfb), short of the
    # twenty turns that make a whole circle.
    xdotool("keydown", "alt")
    xdotool("keydown", "p")
    time.sleep(1.1)
    xdotool("keyup", "p")
    xdotool("keyup", "alt")
    # Another key than the first wait's, whose last Shift may come late.
    check(wait_for(lambda: heard_key("Control_L", held_from)), "xev printed the held keys")
    events = "".join(heard)[held_from:]
    presses = len(re.findall(r"KeyPress event.*\n.*\n.*\(keysym 0x70, p\)", events))
    check(presses > 2, f"the server sent the press and its repeats: {presses}")

    # B began 100 pixels right of A. Each coordinate as said: "100", "-12", "199 point 9", "minus 0 point 5".
    number = r"(minus 0 point [0-9]|-?[0-9]+(?: point [0-9])?)"

    def value(words):
        negative = words.startswith("minus ")
        whole, _, tenths = words.removeprefix("minus ").partition(" point ")
        magnitude = abs(int(whole)) + int(tenths or 0) / 10
        return -magnitude if negative or whole.startswith("-") else magnitude

    def turns(said):
        corners = [(value(x), value(y)) for x, y in re.findall(r"\b[A-D] at %s, %s" % (number, number), said)]
        (ax, ay), (bx, by) = corners[0], corners[1]
        return round((math.atan2(by - ay, bx - ax) % (2 * math.pi)) / TURN)

    # The program may still be working through the presses.
    wanted = presses % round(2 * math.pi / TURN)
    said = wait_for(lambda: turns(d := canvas.description) == wanted and d) or canvas.description
    check(turns(said) == wanted, f"one turn per press: {turns(said)} turns for {presses} presses ({said})")
finally:
    if listener and listener.poll() is None:
        listener.kill()
    if listener:
        listener.stdout.close()
    program.terminate()
    program.wait(timeout=10)
    bus.terminate()

check.exit()
