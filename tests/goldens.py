#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The expected corners of the shape's steps, worked out apart from the C++.

Reads the constants from core/Shape.cpp and computes every step as the
program promises: corners stored as single-precision floats, differences
taken in single precision and widened, products and sums in double precision
in the written order, one rounding to single precision at the end. Writes
tests/StepGoldens.h, the one place the tests take expected corners from.

  tests/goldens.py --write        regenerate tests/StepGoldens.h
  tests/goldens.py --check        fail when tests/StepGoldens.h is stale, or
                                  when a near-tie row no longer tells the
                                  written order from its rewrite (a test)
  tests/goldens.py --find-ties [TRIES] [--step NAME]
                                  search new near-tie rows for each rewrite
"""
import argparse
import math
import random
import re
import struct
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER = ROOT / 'tests' / 'StepGoldens.h'


def f32(x):
    """x rounded to the nearest single-precision float (ties to even)."""
    try:
        return struct.unpack('<f', struct.pack('<f', x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def constants():
    source = (ROOT / 'core' / 'Shape.cpp').read_text()

    def constant(name):
        match = re.search(rf'\b{name}\s*=\s*([0-9.eE+-]+)f?;', source)
        if not match:
            sys.exit(f'goldens.py: {name} not found in core/Shape.cpp')
        return float(match.group(1))

    return {
        'move': f32(constant('kMoveStep')),
        'angle': constant('kTurnAngle'),
        'enlarge': constant('kEnlargeFactor'),
        'shrink': constant('kShrinkFactor'),
    }


def steps():
    """The steps of core/Shape.h's enum, in its order."""
    source = (ROOT / 'core' / 'Shape.h').read_text()
    body = re.search(r'enum class Step\s*\{([^}]*)\}', source)
    if not body:
        sys.exit('goldens.py: enum class Step not found in core/Shape.h')
    return re.findall(r'^\s*([A-Z]\w*)\s*,', re.sub(r'//[^\n]*', '', body.group(1)), re.M)


K = constants()
STEPS = steps()
COS = math.cos(K['angle'])  # glibc's, as std::cos
SIN = math.sin(K['angle'])


def diff(p, a):
    return f32(p - a)  # single-precision difference, then widened


def step(corners, name, rewrite=None):
    """One step on four (x, y) corners; `rewrite` computes a step otherwise."""
    (ax, ay), rest = corners[0], corners[1:]
    if name.startswith('Move'):
        dx, dy = {'MoveLeft': (-1, 0), 'MoveRight': (1, 0), 'MoveUp': (0, -1), 'MoveDown': (0, 1)}[name]
        return [(f32(x + dx * K['move']), f32(y + dy * K['move'])) for x, y in corners]
    out = [(ax, ay)]
    for x, y in rest:
        dx, dy = diff(x, ax), diff(y, ay)
        if rewrite:
            nx, ny = rewrite(name, x, y, ax, ay, dx, dy)
        elif name == 'TurnPlus':
            nx, ny = (dx * COS - dy * SIN) + ax, (dx * SIN + dy * COS) + ay
        elif name == 'TurnMinus':
            nx, ny = (dx * COS + dy * SIN) + ax, ((-dx) * SIN + dy * COS) + ay
        elif name in ('Enlarge', 'Shrink'):
            k = K['enlarge'] if name == 'Enlarge' else K['shrink']
            nx, ny = dx * k + ax, dy * k + ay
        else:
            sys.exit(f'goldens.py: teach step() the step {name} of core/Shape.h')
        out.append((f32(nx), f32(ny)))
    return out


def factor(name):
    return K['enlarge'] if name == 'Enlarge' else K['shrink']


def fma(a, b, c):
    return float(Fraction(a) * Fraction(b) + Fraction(c))


# Plausible rewrites of a step that the near-tie rows must tell apart: the
# steps each applies to, and its formula. --find-ties searches rows for each.
TURNS, SCALINGS = ['TurnPlus', 'TurnMinus'], ['Enlarge', 'Shrink']
REWRITES = {
    'SumsInOrder': (TURNS, lambda n, x, y, ax, ay, dx, dy: (
        ((dx * COS + (ax - dy * SIN)), (dx * SIN + (dy * COS + ay))) if n == 'TurnPlus'
        else ((dx * COS + (dy * SIN + ax)), ((-dx) * SIN + (dy * COS + ay))))),
    'NotAffine': (SCALINGS, lambda n, x, y, ax, ay, dx, dy: (
        x * factor(n) + ax * (1 - factor(n)), y * factor(n) + ay * (1 - factor(n)))),
    'ProductInDouble': (SCALINGS, lambda n, x, y, ax, ay, dx, dy: (
        f32(dx * factor(n)) + ax, f32(dy * factor(n)) + ay)),
    'FactorInDouble': (SCALINGS, lambda n, x, y, ax, ay, dx, dy: (
        dx * f32(factor(n)) + ax, dy * f32(factor(n)) + ay)),
    'WithoutFusedMultiplyAdd': (SCALINGS, lambda n, x, y, ax, ay, dx, dy: (
        fma(dx, factor(n), ax), fma(dy, factor(n), ay))),
}

SQUARE = [(100.0, 100.0), (200.0, 100.0), (200.0, 200.0), (100.0, 200.0)]

# Sequences from the square: name, steps, and the note the reader gets. Each
# step alone comes first by itself, named as the step in lower camel case.
FROM_THE_SQUARE = [(name[0].lower() + name[1:], [name], None) for name in STEPS] + [
    ('turnPlusThenMinus', ['TurnPlus', 'TurnMinus'], 'the opposite turn restores B and D, C only up to rounding'),
    ('enlargeThenShrink', ['Enlarge', 'Shrink'], '1.05 * 0.95 = 0.9975, not 1'),
    ('shrinkThenEnlarge', ['Shrink', 'Enlarge'], 'in either order'),
    ('moveRightThenTurnPlus', ['MoveRight', 'TurnPlus'], 'turning pivots on the moved A'),
    ('moveDownThenEnlarge', ['MoveDown', 'Enlarge'], 'scaling pivots on the moved A'),
    ('twentyTurnsPlus', ['TurnPlus'] * 20, '6.28 rad, 0.0032 short of a full turn, plus the drift'),
    ('twentyTurnsMinus', ['TurnMinus'] * 20, None),
]

# Near-tie rows: one step on a corner B within a double rounding of a float
# rounding tie (C and D sit on A), where the rewrite named gives other bits.
# name, step, rewrite, the coordinate that tells, A, B. Found by --find-ties.
TIES = [
    ('turnPlusXSumsInOrder', 'TurnPlus', 'SumsInOrder', 0, (1.0, 0.0), ('0x1.0c0398p+0', '-0x1.e7e146p-30')),
    ('turnPlusYSumsInOrder', 'TurnPlus', 'SumsInOrder', 1, (0.0, 1.0), ('0x1.75a888p-30', '0x1.619266p+0')),
    # The anticlockwise turn's, mirrored from the clockwise ones.
    ('turnMinusXSumsInOrder', 'TurnMinus', 'SumsInOrder', 0, (1.0, 0.0), ('0x1.0c0398p+0', '0x1.e7e146p-30')),
    ('turnMinusYSumsInOrder', 'TurnMinus', 'SumsInOrder', 1, (0.0, 1.0), ('-0x1.75a888p-30', '0x1.619266p+0')),
    ('enlargeAboutANotAffine', 'Enlarge', 'NotAffine', 0, ('-0x1.4fe704p+8', 0.0), ('0x1.77d79ep+8', 0.0)),
    ('shrinkAboutANotAffine', 'Shrink', 'NotAffine', 0, ('-0x1.91cdfap+4', 0.0), ('0x1.a64892p+3', 0.0)),
    ('enlargeXProductInDouble', 'Enlarge', 'ProductInDouble', 0, ('-0x1.d2df38p+12', 0.0), ('-0x1.2abdcp+12', 0.0)),
    ('shrinkXProductInDouble', 'Shrink', 'ProductInDouble', 0, ('0x1.7d3d86p+16', 0.0), ('0x1.8c9062p+18', 0.0)),
    ('enlargeYProductInDouble', 'Enlarge', 'ProductInDouble', 1, (0.0, '-0x1.d2df38p+12'), (0.0, '-0x1.2abdcp+12')),
    ('shrinkYProductInDouble', 'Shrink', 'ProductInDouble', 1, (0.0, '0x1.7d3d86p+16'), (0.0, '0x1.8c9062p+18')),
    ('enlargeFactorInDouble', 'Enlarge', 'FactorInDouble', 0, ('-0x1.8300a8p+7', 0.0), ('-0x1.e01d44p+8', 0.0)),
    ('shrinkFactorInDouble', 'Shrink', 'FactorInDouble', 0, ('-0x1.c5bf7p+15', 0.0), ('0x1.fb620ap+14', 0.0)),
    ('enlargeWithoutFusedMultiplyAdd', 'Enlarge', 'WithoutFusedMultiplyAdd', 0, ('-0x1.51dd74p-1', 0.0),
     ('0x1.f05e1ap-3', 0.0)),
    ('shrinkWithoutFusedMultiplyAdd', 'Shrink', 'WithoutFusedMultiplyAdd', 0, ('-0x1.ecb9fap-2', 0.0),
     ('0x1.bf1354p-1', 0.0)),
]


# Each step of core/Shape.h has near-tie rows above, or here the reason it
# needs none: --check fails for a step with neither.
NO_TIES = {
    'MoveLeft': 'one float addition of a constant, rounded once: no order of operations to get wrong',
    'MoveRight': 'one float addition of a constant, rounded once',
    'MoveUp': 'one float addition of a constant, rounded once',
    'MoveDown': 'one float addition of a constant, rounded once',
}


def number(v):
    return float.fromhex(v) if isinstance(v, str) else float(v)


def point(p):
    return (number(p[0]), number(p[1]))


def cpp_float(v):
    if math.isinf(v):
        return ('-' if v < 0 else '') + 'kInfinity'
    if v == int(v) and abs(v) < 2 ** 24:
        return f'{int(v)}' if v != 0 or math.copysign(1, v) > 0 else '-0.0f'
    h = float.hex(v)  # 0x1.86389c00000p+7: trim to the float's digits
    mantissa, exponent = h.split('p')
    mantissa = mantissa.rstrip('0').rstrip('.')
    return f'{mantissa}p{exponent}f'


def cpp_point(p):
    return '{' + cpp_float(p[0]) + ', ' + cpp_float(p[1]) + '}'


def cpp_corners(corners):
    return '{{' + ', '.join(cpp_point(p) for p in corners) + '}}'


def decimal(corners):
    return ', '.join(f'{"BCD"[i]} ({x:.4f}, {y:.4f})' for i, (x, y) in enumerate(corners))


def run(corners, steps, rewrite=None):
    for s in steps:
        corners = step(corners, s, rewrite)
    return corners


def ties():
    rows = []
    for name, step_name, rewrite, axis, a, b in TIES:
        a, b = point(a), point(b)
        start = [a, b, a, a]
        right = run(start, [step_name])[1]
        other = run(start, [step_name], REWRITES[rewrite][1])[1]
        rows.append((name, step_name, rewrite, axis, a, b, right, other))
    return rows


def header():
    lines = [
        '// SPDX-License-Identifier: MIT',
        '// SPDX-FileCopyrightText: 2026 The Tetrafor developers',
        '// Generated by tests/goldens.py from the constants of core/Shape.cpp:',
        f'// move {K["move"]:g}, turn {K["angle"]!r} rad, enlarge {K["enlarge"]!r}, shrink {K["shrink"]!r}.',
        '// Do not edit; run tests/goldens.py --write after changing a constant.',
        '#pragma once',
        '',
        '#include "Shape.h"',
        '',
        '#include <array>',
        '#include <limits>',
        '#include <stdexcept>',
        '#include <string_view>',
        '#include <vector>',
        '',
        '// clang-format off',
        'namespace Tetrafor::Goldens {',
        '',
        'inline constexpr float kInfinity = std::numeric_limits<float>::infinity();',
        '',
        'struct StepRow {',
        '    const char* name;',
        '    std::vector<Step> steps;',
        '    Shape::Corners expected;',
        '};',
        '',
        f'inline const Shape::Corners kSquare{cpp_corners(SQUARE)};',
        '',
        '// From the square, each step of core/Shape.h once, in its order.',
        'struct OneStep {',
        '    Step step;',
        '    Shape::Corners expected;',
        '};',
        '',
        f'inline const std::array<OneStep, {len(STEPS)}> kEachStep{{{{',
    ]
    for name in STEPS:
        lines.append(f'    {{Step::{name}, {cpp_corners(run(SQUARE, [name]))}}},')
    lines += [
        '}};',
        '',
        'inline const Shape::Corners& afterOneStep(Step step)',
        '{',
        '    for (const OneStep& row : kEachStep) {',
        '        if (row.step == step)',
        '            return row.expected;',
        '    }',
        '    throw std::out_of_range("no golden row for that step");',
        '}',
        '',
        '// From the square, each sequence of steps.',
        'inline const std::vector<StepRow> kFromTheSquare{',
    ]
    for name, steps, note in FROM_THE_SQUARE:
        corners = run(SQUARE, steps)
        lines.append(f'    // {decimal(corners[1:])}' + (f': {note}' if note else ''))
        if len(set(steps)) == 1 and len(steps) > 1:
            sequence = f'std::vector<Step>({len(steps)}, Step::{steps[0]})'
        else:
            sequence = '{' + ', '.join(f'Step::{s}' for s in steps) + '}'
        lines.append(f'    {{"{name}", {sequence}, {cpp_corners(corners)}}},')
    lines += [
        '};',
        '',
        '// The square after the sequence of that name.',
        'inline const Shape::Corners& fromTheSquare(std::string_view name)',
        '{',
        '    for (const StepRow& row : kFromTheSquare) {',
        '        if (row.name == name)',
        '            return row.expected;',
        '    }',
        '    throw std::out_of_range("no golden row of that name");',
        '}',
        '',
        'struct TieRow {',
        '    const char* name;',
        '    Step step;',
        '    PointF a;',
        '    PointF b;',
        '    PointF expectedB;',
        '};',
        '',
        '// One step on B near a rounding tie (C and D on A): only the written order',
        '// of operations gives these bits; the rewrite named in each row does not.',
        f'inline const std::array<TieRow, {len(TIES)}> kTies{{{{',
    ]
    for name, step_name, rewrite, axis, a, b, right, other in ties():
        lines.append(f'    // {rewrite}: {"xy"[axis]} would be {cpp_float(other[axis])}')
        lines.append(f'    {{"{name}", Step::{step_name}, {cpp_point(a)}, {cpp_point(b)}, {cpp_point(right)}}},')
    lines += ['}};', '', '} // namespace Tetrafor::Goldens', '// clang-format on', '']
    return '\n'.join(lines)


def find_ties(tries, only=None):
    rng = random.Random(1)
    for rewrite, (steps, formula) in REWRITES.items():
        for step_name in steps:
            if only and step_name != only:
                continue
            for axis in (0, 1):
                for _ in range(tries):
                    scale = 2.0 ** rng.randint(-2, 16)
                    a = [0.0, 0.0]
                    b = [0.0, 0.0]
                    a[axis] = f32(rng.uniform(-1, 1) * scale)
                    b[axis] = f32(rng.uniform(-1, 1) * scale)
                    if rewrite == 'SumsInOrder':
                        b[1 - axis] = f32(rng.uniform(-1, 1) * 2.0 ** -29)
                    start = [tuple(a), tuple(b), tuple(a), tuple(a)]
                    right = run(start, [step_name])[1]
                    other = run(start, [step_name], formula)[1]
                    if right[axis] != other[axis]:
                        print(f'{step_name} {rewrite} {"xy"[axis]}: A {cpp_point(a)} B {cpp_point(b)} '
                              f'-> {cpp_point(right)}, the rewrite {cpp_float(other[axis])}')
                        break
                else:
                    print(f'{step_name} {rewrite} {"xy"[axis]}: none in {tries} tries')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument('--write', action='store_true')
    mode.add_argument('--check', action='store_true')
    mode.add_argument('--find-ties', type=int, nargs='?', const=200000, metavar='TRIES')
    parser.add_argument('--step', help='with --find-ties: only the rewrites of this step')
    args = parser.parse_args()
    if args.find_ties:
        find_ties(args.find_ties, args.step)
        return 0
    text = header()
    if args.write:
        HEADER.write_text(text)
        print(f'wrote {HEADER.relative_to(ROOT)}')
        return 0
    failed = False
    if not HEADER.exists() or HEADER.read_text() != text:
        print(f'{HEADER.relative_to(ROOT)} is stale: run tests/goldens.py --write')
        failed = True
    tied = {row[1] for row in TIES}
    for name in STEPS:
        if name not in tied and name not in NO_TIES:
            print(f'{name}: a step of core/Shape.h with no near-tie row in TIES and no reason in NO_TIES')
            failed = True
    for name, step_name, rewrite, axis, a, b, right, other in ties():
        if right[axis] == other[axis]:
            print(f'{name}: no longer tells the written order from {rewrite}: run tests/goldens.py --find-ties')
            failed = True
    if not failed:
        print(f'{HEADER.relative_to(ROOT)} is current; {len(TIES)} near-tie rows each tell their rewrite apart')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
