# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The native core, through tests/web/CoreInterfaceDriver.cpp, as the tests
that read the window back from a screen hold it: the table of controls, and
the picture after "kresli" on the boxes as the window starts with them."""
import json
import struct
import subprocess


class CoreDriver:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.table = json.loads(self.ask("controls"))
        self.canvas = next(c for c in self.table["controls"] if c["kind"] == "canvas")
        boxes = sorted((c for c in self.table["controls"] if c["kind"] == "box"), key=lambda c: c["box"])
        self.ask("texts " + " ".join(b["text"].encode().hex() for b in boxes) + " 2d 2b")

    def ask(self, request):
        self.process.stdin.write(request + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def control(self, name):
        return next(c for c in self.table["controls"] if c["name"] == name)

    def red_spans(self, width, height, ratio):
        """The starting square's rows of red on a canvas of width x height
        device pixels at the ratio: (y, first x, end x)."""
        numbers = [int(v) for v in self.ask("dump %d %d %s" % (width, height, struct.pack(">d", ratio).hex())).split()]
        return [tuple(numbers[i:i + 3]) for i in range(0, len(numbers), 3)]

    def close(self):
        self.process.stdin.close()
        self.process.wait()
