# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Writes what the X screen shows in a rectangle (x y width height, in device
pixels; the part on the screen) as a PNG to standard output. Run by the
system's /usr/bin/python3, which has gi."""
import sys

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

root = Gdk.get_default_root_window()
x, y, width, height = (max(0, round(float(v))) for v in sys.argv[1:5])
width = min(width, root.get_width() - x)
height = min(height, root.get_height() - y)
if width <= 0 or height <= 0:
    sys.exit("the rectangle is off the screen")
pixbuf = Gdk.pixbuf_get_from_window(root, x, y, width, height)
if pixbuf is None:
    sys.exit("the screen could not be read")
ok, data = pixbuf.save_to_bufferv("png", [], [])
if not ok:
    sys.exit("no PNG")
sys.stdout.buffer.write(data)
