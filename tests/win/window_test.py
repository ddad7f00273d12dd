#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The Windows window under Wine, on the X server in $DISPLAY (no window
manager: the X window is the client area), in the prefix of $WINEPREFIX.
The window is driven by real input through XTest, read back from the X
screen, and seen through MSAA by the tests' own client (inspect.exe).

  window_test.py --wine W --program tetrafor.exe --inspect inspect.exe
                 [--core core_interface_driver] [--dpi N] [--language en|sk]
                 [--layout us|sk] window|report|keys|paste|no-display
"""
import argparse
import json
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ui'))
from xscreen import Screen  # noqa: E402
from core_driver import CoreDriver  # noqa: E402
import wine_session  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEADLINE = 30  # seconds for anything the test waits for
WHITE, RED = 0xFFFFFF, 0xFF0000

# The learner's words, written here and not taken from the program: what a
# screen reader says of a few controls, and of the canvas after "kresli".
EXPECTED_NAMES = {
    'pictureBox1': 'Canvas',
    'A_X': 'x of corner A',
    'B_Y': 'y of corner B',
    'D_Y': 'y of corner D',
    'Kresli_B': 'kresli, Draw the quadrilateral from the coordinates',
    'button5': '+, Turn clockwise about A',
    'button10': 'button10, Does nothing',
}
EXPECTED_SHORTCUTS = {'Kresli_B': 'Alt+K', 'button1': 'Alt+Left', 'button9': 'Alt+9', 'pictureBox1': 'Alt+W'}
SQUARE_IN_WORDS = ('Wholly on the canvas. A at 100, 100, B at 200, 100, C at 200, 200, D at 100, 200. '
                   'Width 100, height 100.')
ROLE_GRAPHIC, ROLE_TEXT, ROLE_PUSHBUTTON = 0x28, 0x2A, 0x2B
REPORTS = {
    'en': {'title': 'The coordinate was not accepted.',
           'details': 'The box for the x of corner C holds \u2068"12.5"\u2069, which is not a whole number.',
           'buttons': ['&Continue', '&Quit'], 'quit': 'q'},
    'sk': {'title': 'Súradnica nebola prijatá.',
           'details': 'Políčko pre súradnicu x rohu C obsahuje \u2068"12.5"\u2069, čo nie je celé číslo.',
           'buttons': ['&Pokračovať', '&Ukončiť'], 'quit': 'u'},
}


def scaled(logical, ratio):
    """A logical length at the ratio, halves rounded up as the window does."""
    return int(math.floor(logical * ratio + 0.5))


def fail(message):
    print('FAIL', message)
    sys.exit(1)


def until(what, check, seen=None):
    """Waits for check() to give something true, and gives it; if it never
    does, says what seen() gives instead."""
    end = time.monotonic() + DEADLINE
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            fail('waited %d s for %s' % (DEADLINE, what) + ('; %s' % seen() if seen else ''))
        time.sleep(0.02)


class Program:
    def __init__(self, args, environment=None):
        self.args = args
        self.environment = dict(os.environ, **(environment or {}))
        wine_session.start(args.wine, args.dpi)
        self.process = subprocess.Popen([args.wine, args.program, 'an', 'ignored', 'argument'], env=self.environment)
        self.screen = Screen()
        self.window = until('the window Form1', self.form, lambda: 'the windows on the screen: %r; the program %s' % (
            [name for _, name in self.screen.titled()], self.state()))
        self.layout = self.inspect('controls')
        # The scale the window took: the screen's DPI, or less where the
        # window would not fit the screen at that.
        self.ratio = self.layout['width'] / FORM['width']
        self.x, self.y = self.screen.origin(self.window)

    def form(self):
        """The window Form1 once it is on the screen; fails at once if the
        program ended before it showed it."""
        status = self.process.poll()
        if status is not None:
            fail('the program ended with status %d before it showed its window' % status)
        return next(iter(self.screen.named('Form1')), None)

    def state(self):
        status = self.process.poll()
        if status is not None:
            return 'ended with status %d' % status
        return 'still runs, here:\n' + wine_session.backtraces(self.args.wine, os.path.basename(self.args.program))

    def inspect(self, *command):
        out = subprocess.run([self.args.wine, self.args.inspect, *command], env=self.environment,
                             capture_output=True, check=True).stdout
        return json.loads(out.decode('utf-8'))

    def control(self, name):
        return self.layout['controls'][ROWS[name]]

    def click(self, name):
        c = self.control(name)
        self.screen.click(self.x + c['x'] + c['w'] // 2, self.y + c['y'] + c['h'] // 2)

    def canvas_pixels(self):
        c = self.control('pictureBox1')
        return self.screen.pixels(self.x + c['x'], self.y + c['y'], c['w'], c['h'])

    def close(self):
        status = self.process.wait(timeout=DEADLINE)
        if status != 0:
            fail('the program ended with status %d' % status)


ROWS = {}
# The form's client size at 96 DPI, from the core's table.
FORM = {}


def expected_canvas(core, width, height, ratio):
    rows = [[WHITE] * width for _ in range(height)]
    for y, x0, x1 in core.red_spans(width, height, ratio):
        rows[y][x0:x1] = [RED] * (x1 - x0)
    return rows


def wait_for_canvas(program, core, what):
    c = program.control('pictureBox1')
    want = expected_canvas(core, c['w'], c['h'], program.ratio)
    last = []

    def matches():
        shown = program.canvas_pixels()
        last[:] = [shown]
        return shown == want

    try:
        until(what, matches)
    except SystemExit:
        shown = last[0] if last else []
        wrong = sum(a != b for r1, r2 in zip(shown, want) for a, b in zip(r1, r2))
        fail('%s: %d canvas pixels differ from the core\'s picture' % (what, wrong))


def read_table(core):
    for i, control in enumerate(core.table['controls']):
        ROWS[control['name']] = i
    FORM.update(width=core.table['width'], height=core.table['height'])


def check_layout(program, core):
    layout = program.layout
    ratio = program.ratio
    if (layout['width'], layout['height']) != (scaled(FORM['width'], ratio), scaled(FORM['height'], ratio)):
        fail('client area %dx%d at DPI %d' % (layout['width'], layout['height'], layout['dpi']))
    # The icons come after the first frame, in the sizes the system asks for
    # at this DPI, as the window manager reads them off the X window.
    wanted = {(width, width) for width in layout['iconWidths']}
    until('the icons %s on the window' % sorted(wanted),
          lambda: wanted <= set(program.screen.icon_sizes(program.window)) or None)
    if not layout['clipsChildren']:
        fail('the form paints over its controls (no WS_CLIPCHILDREN)')
    controls = core.table['controls']
    if len(layout['controls']) != len(controls):
        fail('%d controls, not %d' % (len(layout['controls']), len(controls)))
    kinds = {'canvas': 'TetraforCanvas', 'box': 'Edit', 'button': 'Button'}
    roles = {'canvas': ROLE_GRAPHIC, 'box': ROLE_TEXT, 'button': ROLE_PUSHBUTTON}
    for spec, shown in zip(controls, layout['controls']):
        name = spec['name']
        place = (scaled(spec['x'], ratio), scaled(spec['y'], ratio),
                 scaled(spec['x'] + spec['width'], ratio) - scaled(spec['x'], ratio),
                 scaled(spec['y'] + spec['height'], ratio) - scaled(spec['y'], ratio))
        if (shown['x'], shown['y'], shown['w'], shown['h']) != place:
            fail('%s at %s, not %s' % (name, (shown['x'], shown['y'], shown['w'], shown['h']), place))
        if shown['class'].lower() != kinds[spec['kind']].lower():
            fail('%s is a %s' % (name, shown['class']))
        if spec['kind'] != 'canvas' and shown['text'] != spec['text']:
            fail('%s says %r' % (name, shown['text']))
        if shown['tabStop'] != (spec['kind'] != 'canvas'):
            fail('%s: tab stop %s' % (name, shown['tabStop']))
        if shown['role'] != roles[spec['kind']]:
            fail('%s: MSAA role %#x' % (name, shown['role']))
        if name in EXPECTED_NAMES and shown['name'] != EXPECTED_NAMES[name]:
            fail('%s is named %r' % (name, shown['name']))
        if name in EXPECTED_SHORTCUTS and shown['shortcut'] != EXPECTED_SHORTCUTS[name]:
            fail('%s has the shortcut %r' % (name, shown['shortcut']))
    # Tab visits the boxes and buttons in table order, never the canvas.
    if layout['tabOrder'] != [100 + i for i in range(1, len(controls))]:
        fail('tab order %s' % layout['tabOrder'])
    print('ok   layout, tab order and MSAA words at DPI %d' % layout['dpi'])


def test_window(args):
    core = CoreDriver(args.core)
    read_table(core)
    program = Program(args)
    layout = program.layout
    if layout['dpi'] != args.dpi:
        fail('the window is at DPI %d, not %d' % (layout['dpi'], args.dpi))
    frame = (layout['outerWidth'] - layout['width'], layout['outerHeight'] - layout['height'])

    def fits(ratio):
        return (scaled(FORM['width'], ratio) + frame[0] <= layout['screenWidth']
                and scaled(FORM['height'], ratio) + frame[1] <= layout['screenHeight'])

    if fits(args.dpi / 96):
        if program.ratio != args.dpi / 96:
            fail('the window is at scale %g on a screen where %g fits' % (program.ratio, args.dpi / 96))
    elif not fits(program.ratio) or fits(program.ratio + 1 / 8) or (program.ratio * 8) % 1:
        fail('at scale %g the window is not the largest eighth that fits %dx%d' % (
            program.ratio, layout['screenWidth'], layout['screenHeight']))
    else:
        print('ok   at DPI %d on a %dx%d screen the window is shown whole at scale %g' % (
            args.dpi, layout['screenWidth'], layout['screenHeight'], program.ratio))
    check_layout(program, core)
    # Before the first command the canvas shows the window's background.
    background = program.canvas_pixels()[0][0]
    if background in (WHITE, RED):
        fail('the canvas starts %06x' % background)
    description = program.inspect('canvas')['description']
    if description != 'Nothing is drawn yet.':
        fail('the canvas says %r before kresli' % description)
    program.click('Kresli_B')
    wait_for_canvas(program, core, 'kresli')
    if program.inspect('canvas')['description'] != SQUARE_IN_WORDS:
        fail('after kresli the canvas says %r' % program.inspect('canvas')['description'])
    print('ok   kresli: the square on the screen, and in words')
    # Every other command of the table, clicked in turn.
    for i, spec in enumerate(core.table['controls']):
        if spec['kind'] != 'button' or spec['name'] == 'Kresli_B':
            continue
        core.ask('run %d' % i)
        program.click(spec['name'])
        wait_for_canvas(program, core, spec['text'])
        print('ok   %s' % spec['text'])
    # The system's key for closing the window: the program ends with status 0.
    program.screen.press('Alt_L', 'F4')
    program.close()
    print('ok   Alt+F4 closes it, exit status 0')


def select_box(program, name):
    program.click(name)
    program.screen.press('Home')
    program.screen.press('Shift_L', 'End')


def type_text(program, text):
    names = {'.': 'period', ',': 'comma'}
    for c in text:
        program.screen.press(names.get(c, c))


def test_report(args):
    words = REPORTS[args.language]
    locale = {'en': 'C.UTF-8', 'sk': 'sk_SK.UTF-8'}[args.language]
    environment = {'LANG': locale, 'LC_ALL': locale, 'LOCPATH': os.environ['TETRAFOR_WINE_LOCALES']}
    read_table(CoreDriver(args.core))
    program = Program(args, environment)
    select_box(program, 'C_X')
    type_text(program, '12.5')
    program.click('Kresli_B')
    report = program.inspect('report')
    if report['title'] != 'Form1':
        fail('the report is titled %r' % report['title'])
    if words['title'] not in report['texts'] or words['details'] not in report['texts']:
        fail('the report says %r' % report['texts'])
    if report['buttons'][:2] != words['buttons']:
        fail('the report offers %r' % report['buttons'])
    print('ok   the report says %r' % report['texts'])
    # Return is Continue: the refused box has the focus, its text selected;
    # the canvas was cleared and nothing filled.
    program.screen.press('Return')
    focus = until('the focus on C_X', lambda: (lambda f: f if f['id'] == 100 + ROWS['C_X'] else None)(
        program.inspect('focus')))
    if (focus['text'], focus['selectionStart'], focus['selectionEnd']) != ('12.5', 0, 4):
        fail('after Continue the focus is on %r' % focus)
    until('a white canvas', lambda: all(p == WHITE for row in program.canvas_pixels() for p in row))
    print('ok   Continue: C_X has the focus with "12.5" selected, the canvas white')
    program.click('Kresli_B')
    program.inspect('report')
    program.screen.press('Alt_L', words['quit'])
    program.close()
    print('ok   Alt+%s quits with exit status 0' % words['quit'].upper())


def test_keys(args):
    with open(os.path.join(HERE, '..', 'keyboard-layouts.json'), encoding='utf-8') as f:
        layouts = {layout['name']: layout for layout in json.load(f)['layouts']}
    layout = layouts[args.layout]
    subprocess.run(['setxkbmap', '-layout', layout['xkb']], check=True)
    core = CoreDriver(args.core)
    read_table(core)
    rows_by_key = {spec['key']: i for i, spec in enumerate(core.table['controls']) if spec['key']}
    program = Program(args)
    right = rows_by_key['Right']
    # The core's driver starts with "kresli" on the boxes' texts done, as
    # the first key of each layout's row (K) does.
    for n, (keysym, typed, place, key) in enumerate(layout['keys']):
        if n == 0 and key != 'K':
            fail('the first key of a layout must be kresli\'s')
        program.screen.press('Alt_L', keysym)
        if key in rows_by_key:
            if n > 0:
                core.ask('run %d' % rows_by_key[key])
            wait_for_canvas(program, core, 'Alt+%s (%s)' % (typed, keysym))
        # Then Alt+Right, which shows that the key before it was taken and
        # did what it should, and no more.
        program.screen.press('Alt_L', 'Right')
        core.ask('run %d' % right)
        wait_for_canvas(program, core, 'Alt+Right after Alt+%s' % typed)
        print('ok   Alt+%s on the key of %s: %s' % (typed, place, ('runs ' + key) if key else 'nothing'))
    keyboard_only(program, core)
    program.screen.press('Alt_L', 'F4')
    program.close()


def focus_on(program, name):
    want = 100 + ROWS[name]
    return until('the focus on %s' % name, lambda: (lambda f: f if f['id'] == want else None)(program.inspect('focus')))


def keyboard_only(program, core):
    """A learner without a mouse: Tab from the last box to zvacsi, Space on
    it (its command once, not once on the press and again on the release),
    Shift+Tab back to a box, where Space is a space of its text."""
    controls = core.table['controls']
    select_box(program, 'D_Y')
    focus_on(program, 'D_Y')
    for spec in controls[ROWS['D_Y'] + 1:ROWS['button7'] + 1]:
        program.screen.press('Tab')
        focus_on(program, spec['name'])
    for times in (1, 2):
        program.screen.press('space')
        core.ask('run %d' % ROWS['button7'])
        wait_for_canvas(program, core, 'Space on zvacsi, %d times' % times)
    for spec in reversed(controls[ROWS['D_Y']:ROWS['button7']]):
        program.screen.press('Shift_L', 'Tab')
        focus_on(program, spec['name'])
    program.screen.press('End')
    program.screen.press('space')
    until('"200 " in D_Y', lambda: program.inspect('focus')['text'] == '200 ')
    # Nothing ran: the canvas still shows the two steps; kresli reads the
    # box's "200 " as 200.
    wait_for_canvas(program, core, 'Space in D_Y')
    program.screen.press('Alt_L', 'k')
    core.ask('run %d' % ROWS['Kresli_B'])
    wait_for_canvas(program, core, 'kresli with "200 " in D_Y')
    print('ok   keyboard only: Tab to zvacsi, Space runs it once each time, Shift+Tab back, Space types a space')


def test_paste(args):
    read_table(CoreDriver(args.core))
    program = Program(args)
    program.inspect('paste', '300')
    select_box(program, 'B_X')
    program.screen.press('Control_L', 'v')
    report = program.inspect('report')
    wanted = 'The box for the x of corner B takes at most 256 characters; with the pasted text it would hold 300.'
    if 'The text was not pasted.' not in report['texts'] or wanted not in report['texts']:
        fail('the paste report says %r' % report['texts'])
    # Escape answers the report, as its one button does.
    program.screen.press('Escape')
    focus = until('the focus back on B_X', lambda: (lambda f: f if f['id'] == 100 + ROWS['B_X'] else None)(
        program.inspect('focus')))
    if focus['text'] != '200':
        fail('after a refused paste B_X holds %r' % focus['text'])
    print('ok   300 characters refused whole, with the core\'s report')
    program.inspect('paste', '256')
    select_box(program, 'B_X')
    program.screen.press('Control_L', 'v')
    focus = until('the paste', lambda: (lambda f: f if f['text'] == '1' * 256 else None)(program.inspect('focus')))
    print('ok   256 characters pasted')
    program.screen.press('Alt_L', 'F4')
    program.close()


def test_no_display(args):
    """Where there is no desktop to make the window on (here: no X server),
    the program ends with status 1 instead of waiting for ever for a window
    it could not make."""
    os.environ.pop('DISPLAY', None)
    wine_session.start(args.wine)
    process = subprocess.Popen([args.wine, args.program], env=os.environ)
    try:
        status = process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        fail('without a display the program still runs after %d s' % DEADLINE)
    if status != 1:
        fail('without a display the program ended with status %d' % status)
    print('ok   without a display the program ends, with status 1')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--wine', required=True)
    parser.add_argument('--program', required=True)
    parser.add_argument('--inspect', required=True)
    parser.add_argument('--core')
    parser.add_argument('--dpi', type=int, default=96)
    parser.add_argument('--language', default='en')
    parser.add_argument('--layout', default='us')
    tests = {'window': test_window, 'report': test_report, 'keys': test_keys, 'paste': test_paste,
             'no-display': test_no_display}
    parser.add_argument('test', choices=list(tests))
    args = parser.parse_args()
    tests[args.test](args)


if __name__ == '__main__':
    main()
