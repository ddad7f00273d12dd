# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The window on the desktops learners have: each screen of the table with a
40 px panel (openbox's margin), at each scale of the table, set as Qt's
QT_SCALE_FACTOR or, as a desktop sets it, the X resource Xft.dpi. For each:
the window's frame lies within the work area; the window is at the desktop's
scale when it fits there, else at a smaller one, in eighths, and not more than
needed smaller; the canvas on the screen, read back from the X server after
"kresli", equals the core's picture at the ratio it is shown at, pixel for
pixel.

Usage: fit_test.py TETRAFOR STARTUP_PROBE CORE_DRIVER"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import Checks, wait_for  # noqa: E402
from core_driver import CoreDriver  # noqa: E402

PROGRAM, PROBE, DRIVER = sys.argv[1:4]
PANEL = 40
# The room the window leaves above it for a title bar: GNOME's at 125 % and
# its borders, the tallest of learners' desktops.
TITLE_ROOM = 48
SCREENS = [(1280, 720), (1366, 768), (1280, 800), (1440, 900), (1920, 1080)]
SCALES = [1, 1.25, 1.5, 1.75, 2]
# (scale, how): the same scales as a desktop sets them through the X server.
DESKTOP_SCALES = [(1.5, "xft"), (2, "xft"), (1.25, "xft")]
check = Checks()

core = CoreDriver(DRIVER)
CLIENT = (core.table["width"], core.table["height"])
CANVAS = core.canvas
# Red where the starting square lies: its middle, in the client's logical pixels.
RED = (CANVAS["x"] + 150, CANVAS["y"] + 150)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][: width * height * 3]


def canvas_runs(pixels, stride, left, top, width, height):
    """The red runs of the canvas's rectangle, and the count of pixels that
    are neither red nor white."""
    runs, other = set(), 0
    for y in range(height):
        row = pixels[((top + y) * stride + left) * 3:((top + y) * stride + left + width) * 3]
        start = None
        for x in range(width + 1):
            colour = row[x * 3:x * 3 + 3] if x < width else b""
            if colour == b"\xff\x00\x00":
                start = x if start is None else start
                continue
            if start is not None:
                runs.add((y, start, x))
                start = None
            if x < width and colour != b"\xff\xff\xff":
                other += 1
    return runs, other


def start_desktop(screen, directory, dpi):
    """Xvfb with a black root, openbox keeping a panel's room at the bottom;
    returns the processes and the display once the work area is set."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % screen, "-noreset",
                               "-nolisten", "tcp", "-br"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    environment = dict(os.environ, DISPLAY=display)
    if dpi:
        subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                        "Xft.dpi:\t%d\n" % dpi], env=environment, check=True)
    rc = os.path.join(directory, "rc.xml")
    with open(rc, "w") as f:
        f.write('<?xml version="1.0"?><openbox_config xmlns="http://openbox.org/3.4/rc"><margins><top>0</top>'
                "<bottom>%d</bottom><left>0</left><right>0</right></margins></openbox_config>" % PANEL)
    manager = subprocess.Popen(["openbox", "--config-file", rc], env=environment, stderr=subprocess.DEVNULL)
    want = "%d, %d" % (screen[0], screen[1] - PANEL)
    ready = wait_for(lambda: want in subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=environment,
                                                    capture_output=True, text=True).stdout, seconds=30)
    check(ready, "%dx%d: openbox keeps the panel's room" % screen)
    return [manager, server], environment


def run_case(screen, scale, how):
    name = "%dx%d at %g%% (%s)" % (screen[0], screen[1], scale * 100, how)
    with tempfile.TemporaryDirectory() as directory:
        processes, environment = start_desktop(screen, directory, round(96 * scale) if how == "xft" else 0)
        try:
            environment.update(QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:", LC_ALL="C.UTF-8")
            environment.pop("QT_SCALE_FACTOR", None)
            if how == "QT_SCALE_FACTOR":
                environment["QT_SCALE_FACTOR"] = str(scale)
            shot = os.path.join(directory, "shot.ppm")
            probe = subprocess.run([PROBE, "placed", "--title", "Form1", "--probe", "4,4",
                                    "--logical", "%d,%d" % CLIENT, "--red", "%d,%d" % RED, "--out", shot, "--",
                                    PROGRAM], env=environment, capture_output=True, text=True, timeout=120)
        finally:
            for process in processes:
                process.terminate()
                process.wait()
        if not check(probe.returncode == 0, "%s: the window showed and ran kresli (%s)" % (name, probe.stderr.strip())):
            return
        place = dict(item.split("=") for item in probe.stdout.split())
        area, frame, client = ([int(v) for v in place[k].split(",")] for k in ("workarea", "frame", "client"))
        ratio = client[2] / CLIENT[0]
        inside = (frame[0] >= area[0] and frame[1] >= area[1] and frame[0] + frame[2] <= area[0] + area[2]
                  and frame[1] + frame[3] <= area[1] + area[3])
        check(inside, "%s: the frame %s lies within the work area %s" % (name, frame, area))
        # (At a fractional ratio Qt may round the height a pixel off,
        # depending on where the window manager put the window.)
        check(abs(client[3] - CLIENT[1] * ratio) <= 1, "%s: the client area %s keeps the form's proportions" % (name, client))
        # Shown at the desktop's scale wherever the window, in the frame that
        # openbox gives it, fits there; otherwise at an eighth that fits, and
        # one eighth more would not, in a frame with a title bar as tall as
        # the tallest that learners' desktops draw.
        frame_room = (frame[2] - client[2], frame[3] - client[3])

        def fits(r, title_room=0):
            return (CLIENT[0] * r + frame_room[0] <= area[2]
                    and CLIENT[1] * r + max(frame_room[1], title_room) <= area[3])

        if fits(scale):
            check(ratio == scale, "%s: shown at the desktop's scale, not %g" % (name, ratio))
        else:
            check(ratio < scale and (ratio * 8).is_integer() and not fits(ratio + 0.125, TITLE_ROOM),
                  "%s: shown at %g, the largest eighth that fits" % (name, ratio))
        width, height, pixels = read_ppm(shot)
        left, top = round(CANVAS["x"] * ratio), round(CANVAS["y"] * ratio)
        canvas = (round(CANVAS["width"] * ratio), round(CANVAS["height"] * ratio))
        got, other = canvas_runs(pixels, width, left, top, *canvas)
        want = set(core.red_spans(canvas[0], canvas[1], ratio))
        check(got == want and other == 0, "%s: the canvas on the screen is the core's picture at %g (%d red runs "
              "differ, %d pixels neither red nor white)" % (name, ratio, len(got ^ want), other))


for screen in SCREENS:
    for scale in SCALES:
        run_case(screen, scale, "QT_SCALE_FACTOR")
for scale, how in DESKTOP_SCALES:
    run_case((1366, 768), scale, how)
core.close()
check.exit()
