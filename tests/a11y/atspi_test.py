# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Drives the real program through AT-SPI, as Orca would, and checks what a
screen-reader user meets: the tree's roles and names, commands pressed through
the Action interface, the announcement of the shape after each command, and
the report of a refused box as an alert whose buttons can be pressed."""
import os
import subprocess
import sys
from functools import partial

import accessibility
import pyatspi
from accessibility import Checks, application, by_role_and_name, find, press, start_bus

PROGRAM = sys.argv[1]
check = Checks()
# Events (the descriptions announced) are taken while waiting.
wait_for = partial(accessibility.wait_for, seconds=10, events=True)

bus = start_bus()
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="")

descriptions = []


def on_description(event):
    # Qt 6.4 puts the object, not the text, in the event's data: the text is
    # read from the object, afresh, as a screen reader does on this event.
    try:
        if event.source.getRole() == pyatspi.ROLE_IMAGE:
            event.source.clear_cache()
            descriptions.append(event.source.description)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
program = subprocess.Popen([PROGRAM], env=environment)
try:
    app = application()
    check(app is not None, "the program appears on the accessibility bus")
    if app is None:
        raise SystemExit(1)

    frame = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME))
    check(frame is not None and frame.name == "Tetrafor",
          "the window is a frame named after the program: %r" % (frame and frame.name))
    canvas = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE))
    check(canvas is not None, "the canvas is an image")
    if canvas is not None:
        # (Qt 6.4's AT-SPI bridge offers no Image interface; the role and the
        # description carry the picture.)
        check(canvas.description == "Nothing is drawn yet.", "the canvas says what it shows: %r" % canvas.description)

    kresli = wait_for(lambda: by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "kresli, Draw the quadrilateral from the coordinates"))
    zvacsi = wait_for(lambda: by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "zvacsi, Enlarge about A"))
    check(kresli is not None and zvacsi is not None, "buttons are named by their labels, then what they do")
    if kresli is None or zvacsi is None:
        raise SystemExit(1)
    check(kresli.description == "Alt+K", "the description adds only the shortcut: %r" % kresli.description)
    binding = kresli.queryAction().getKeyBinding(0)
    check("K" in binding.upper() and "ALT" in binding.upper(), "kresli's key binding is Alt+K: %r" % binding)
    box = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == "x of corner C"))
    check(box is not None, "a box is named as the report names it ('x of corner C')")

    # "kresli", then "zvacsi": each announces where the corners now are.
    press(kresli)
    said = wait_for(lambda: next((d for d in descriptions if "A at 100, 100, B at 200, 100" in d), None))
    check(said is not None, "after kresli, an event announces the square: %r" % descriptions[-1:])
    press(zvacsi)
    said = wait_for(lambda: next((d for d in descriptions if "B at 205, 100, C at 205, 205" in d), None))
    check(said is not None, "after zvacsi, an event announces the corners: %r" % descriptions[-1:])

    # A refused box: the report is an alert; Continue goes on, Quit ends.
    if box is not None:
        box.queryEditableText().setTextContents("12.5")
        press(kresli)
        alert = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_ALERT))
        check(alert is not None, "the report is an alert")
        if alert is not None:
            check(alert.name == "The coordinate was not accepted.", "the alert says what happened: %r" % alert.name)
            go_on = wait_for(lambda: by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "Continue"))
            check(go_on is not None, "the alert has Continue")
            if go_on is not None:
                press(go_on)
                gone = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_ALERT) is None)
                check(bool(gone), "Continue closes the alert")
            press(kresli)
            alert = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_ALERT))
            quit_button = alert and wait_for(lambda: by_role_and_name(alert, pyatspi.ROLE_PUSH_BUTTON, "Quit"))
            check(quit_button is not None, "the alert has Quit")
            if quit_button is not None:
                press(quit_button)
                try:
                    status = program.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    status = None
                check(status == 0, "Quit ends the program with status 0 (%r)" % status)
finally:
    if program.poll() is None:
        program.kill()
        program.wait()
    bus.terminate()
    bus.wait()

check.exit()
