#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Writes the program's icon for Windows, an .ico holding the SVG rendered
by librsvg at the sizes Windows shows (PNG entries, which Windows reads
since Vista).

  windows_icon.py RSVG_CONVERT ICON.svg OUT.ico
"""
import struct
import subprocess
import sys

SIZES = (16, 24, 32, 48, 64, 256)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    rsvg, svg, out = sys.argv[1:]
    images = [subprocess.run([rsvg, '-w', str(size), '-h', str(size), '-f', 'png', svg],
                             check=True, capture_output=True).stdout for size in SIZES]
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b''
    for size, image in zip(SIZES, images):
        side = 0 if size >= 256 else size  # 0 means 256
        entries += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(out, 'wb') as f:
        f.write(header + entries + b''.join(images))


if __name__ == '__main__':
    main()
