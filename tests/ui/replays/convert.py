#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Turns a replay in words ("1.97 button8 via alt+n", "paste 53 chars into
B_X: '...'") into the lines tetrafor_monkey --replay reads: verb, name, text
in hex UTF-8, repeat, and the length in UTF-16 units a pasted text is cut to.

  tests/ui/replays/convert.py IN > OUT
"""
import ast
import re
import sys


def hexed(text):
    return text.encode('utf-8').hex() or '-'


def main(path):
    for raw in open(path, encoding='utf-8'):
        line = raw.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        _, action = line.split(' ', 1)
        if m := re.match(r"type into (\w+): (.*)$", action):
            print(f'type {m[1]} {hexed(ast.literal_eval(m[2]))} 1 0')
        elif m := re.match(r"paste (\d+) chars \((\d+) UTF-16 units\) into (\w+): (.*)$", action):
            shown = ast.literal_eval(m[4])
            units = int(m[2])
            # The text shown is its beginning: repeated to its length.
            length = len(shown.encode('utf-16-le')) // 2
            print(f'paste {m[3]} {hexed(shown)} {-(-units // max(length, 1))} {units}')
        elif m := re.match(r"(\w+) via click$", action):
            print(f'click {m[1]} - 1 0')
        elif m := re.match(r"(\w+) via alt\+(\w+)$", action):
            print(f'key {m[1]} - 1 0')
        elif m := re.match(r"report closed with (\S+)", action):
            print(f'answer {m[1]} - 1 0')
        elif m := re.match(r"window (resize|move|unmap|cover)", action):
            print(f'{m[1]} - - 1 0')
        else:
            sys.exit(f'convert.py: not understood: {line}')


if __name__ == '__main__':
    main(sys.argv[1])
