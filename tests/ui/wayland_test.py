# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The window on Wayland, as GNOME's default session runs it: under Debian's
weston (headless, drawing with pixman) at output scales 1 and 2. The window
says its app id to the compositor (weston's own protocol log), "kresli" is
pressed as a screen reader presses it (AT-SPI: a headless weston has no
keyboard), and the canvas in weston's screenshot of its output equals the
core's picture at the output's scale, pixel for pixel.

Usage: wayland_test.py TETRAFOR CORE_DRIVER   (/usr/bin/python3, under
dbus-run-session)"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import Checks, start_bus, wait_for  # noqa: E402
from core_driver import CoreDriver  # noqa: E402

PROGRAM, DRIVER = sys.argv[1:3]
PRESS_NAMED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y", "press_named.py")
APP_ID = "org.tetrafor.Tetrafor"
check = Checks()

core = CoreDriver(DRIVER)
CANVAS = core.canvas
DRAW = core.control("Kresli_B")


def read_png(path):
    """Width, height and RGB rows of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, []).append(data[at + 8:at + 8 + length])
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
    assert depth == 8 and colour in (2, 6), "an 8-bit RGB(A) PNG"
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * size
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - size] if x >= size else 0
            up, corner = previous[x], previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if size == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
        previous = line
    return width, height, rows


def screenshot(environment, directory):
    for name in os.listdir(directory):
        os.remove(os.path.join(directory, name))
    subprocess.run(["weston-screenshooter"], env=environment, cwd=directory, capture_output=True, timeout=30)
    shots = [n for n in os.listdir(directory) if n.endswith(".png")]
    return read_png(os.path.join(directory, shots[0])) if shots else None


def red_runs(row):
    """The runs of pure red in a row of RGB pixels, as (first, end)."""
    runs, x, width = [], 0, len(row) // 3
    while x < width:
        if row[x * 3:x * 3 + 3] == b"\xff\x00\x00":
            start = x
            while x < width and row[x * 3:x * 3 + 3] == b"\xff\x00\x00":
                x += 1
            runs.append((start, x))
        else:
            x += 1
    return runs


def find_shape(rows, spans):
    """Where the canvas lies on the output: where the shape's first two rows
    of spans are red (the window's icon is red too)."""
    (y0, a0, b0), (y1, a1, b1) = spans[0], spans[1]
    for y in range(len(rows) - 1):
        for start, end in red_runs(rows[y]):
            if end - start == b0 - a0 and (start - a0 + a1, start - a0 + b1) in red_runs(rows[y + y1 - y0]):
                return y - y0, start - a0
    return None


def run(scale, bus_environment):
    name = "weston at scale %d" % scale
    with tempfile.TemporaryDirectory() as runtime, tempfile.TemporaryDirectory() as shots:
        os.chmod(runtime, 0o700)
        environment = dict(bus_environment, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="tetrafor-test")
        environment.pop("DISPLAY", None)
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
                                   "--height=1024", "--scale=%d" % scale, "--socket=tetrafor-test", "--debug",
                                   "--idle-time=0", "--log=" + os.path.join(runtime, "weston.log")], env=environment)
        program = protocol = None
        try:
            up = wait_for(lambda: os.path.exists(os.path.join(runtime, "tetrafor-test.lock")) and
                          subprocess.run(["weston-debug", "--list"], env=environment, capture_output=True).returncode == 0,
                          30)
            if not check(up, name + ": weston is up"):
                return
            log = open(os.path.join(runtime, "protocol.log"), "w")
            protocol = subprocess.Popen(["weston-debug", "proto"], env=environment, stdout=log, stderr=subprocess.STDOUT)
            program = subprocess.Popen([PROGRAM], env=dict(environment, QT_QPA_PLATFORM="wayland",
                                                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8"))
            said = lambda: open(os.path.join(runtime, "protocol.log")).read()  # noqa: E731
            check(wait_for(lambda: 'set_app_id("%s")' % APP_ID in said(), 30),
                  name + ": the window tells the compositor its app id " + APP_ID)
            # Found and pressed by a process of its own each try: this one's
            # view of the desktop, which follows the bus's signals, can miss
            # a program that started after another ended (seen when the
            # machine was busy with the rest of the suite).
            def kresli():
                return subprocess.run([sys.executable, PRESS_NAMED, str(program.pid), DRAW["text"] + ","],
                                      env=bus_environment, capture_output=True, timeout=60).returncode == 0
            if not check(wait_for(kresli, 90), name + ": kresli is on the accessibility bus, and pressed"):
                return
            # The screen, once it shows red: the canvas found by where the
            # square's first red pixel is, then held whole to the core's picture.
            spans = core.red_spans(CANVAS["width"] * scale, CANVAS["height"] * scale, scale)
            shot = wait_for(lambda: (lambda s: s if s and find_shape(s[2], spans) else None)(screenshot(environment, shots)),
                            30)
            if not check(shot is not None, name + ": the screen shows the shape after kresli"):
                return
            width, height, rows = shot
            top, left = find_shape(rows, spans)
            canvas_width, canvas_height = CANVAS["width"] * scale, CANVAS["height"] * scale
            want = {y: (x0, x1) for y, x0, x1 in spans}
            wrong = 0
            for y in range(canvas_height):
                row = rows[top + y]
                x0, x1 = want.get(y, (0, 0))
                for x in range(canvas_width):
                    pixel = row[(left + x) * 3:(left + x) * 3 + 3]
                    wrong += pixel != (b"\xff\x00\x00" if x0 <= x < x1 else b"\xff\xff\xff")
            check(wrong == 0, "%s: the canvas on the output (%dx%d device pixels at %d,%d) is the core's picture at %d: "
                  "%d pixels differ" % (name, canvas_width, canvas_height, left, top, scale, wrong))
        finally:
            for process in (program, protocol, weston):
                if process and process.poll() is None:
                    process.terminate()
                    process.wait(timeout=10)


bus = start_bus()
try:
    for output_scale in (1, 2):
        run(output_scale, dict(os.environ))
finally:
    bus.terminate()
    core.close()
check.exit()
