#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The docs hold what the tables hold: every command's button is named in
README and in the manual's list of commands, the software centre's
description (data/DesktopTexts.h) says what each command does, the number
of languages and of steps they give is the tables' own, and every language
of the translations is named. Fails when a row or a language is added and
the docs are not.

  docs_test.py CORE_INTERFACE_DRIVER LOCALE...   (the locales of core/CMakeLists.txt)
"""
import json
import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
sys.path.insert(0, os.path.join(ROOT, 'web'))
import translations  # noqa: E402

MANUAL = os.path.join(ROOT, 'data', 'tetrafor.1.in')
DOCS = ['README.md', 'CONTRIBUTING.md', 'BENCHMARKS.md']
NUMBERS = {'two': 2, 'three': 3, 'four': 4, 'five': 5, 'six': 6, 'seven': 7, 'eight': 8, 'nine': 9, 'ten': 10,
           'eleven': 11, 'twelve': 12}
# Each language's name as the docs write it in English; a new language adds
# its name here and to README.
NAMES = {'sk': 'Slovak', 'cs': 'Czech', 'hu': 'Hungarian', 'uk': 'Ukrainian', 'pl': 'Polish', 'de': 'German'}
# The word by which the software centre's description tells what each
# command does (None: it need not tell); a new command adds its word here and
# to DESCRIPTION_1 of data/DesktopTexts.h.
DESCRIBED_AS = {'drawMeaning': 'draw', 'moveLeftMeaning': 'move', 'moveRightMeaning': 'move',
                'moveDownMeaning': 'move', 'moveUpMeaning': 'move', 'turnPlusMeaning': 'turn',
                'turnMinusMeaning': 'turn', 'enlargeMeaning': 'enlarge', 'shrinkMeaning': 'shrink',
                'refillMeaning': None}


def manual_commands():
    """The labels that the manual's COMMANDS section lists, as troff has them."""
    with open(MANUAL, encoding='utf-8') as f:
        section = f.read().split('.SH COMMANDS', 1)[1].split('\n.SH ', 1)[0]
    labels = set()
    for line in section.splitlines():
        if line.startswith(('.B ', '.BR ')):
            for word in re.findall(r'"[^"]*"|\S+', line.split(' ', 1)[1]):
                word = word.strip('"').strip(' ,')
                if word:
                    labels.add(word.replace('\\-', '-'))
    return labels


def main():
    driver, locales = sys.argv[1], sys.argv[2:]
    table = json.loads(subprocess.run([driver], input='controls\n', capture_output=True, text=True,
                                      check=True).stdout.splitlines()[0])
    texts = {name: open(os.path.join(ROOT, name), encoding='utf-8').read() for name in DOCS}
    failures = []
    buttons = [c for c in table['controls'] if c['kind'] == 'button' and c['command']]
    in_manual = manual_commands()
    description = translations.desktop_sources()['DESCRIPTION_1'].lower()
    for button in buttons:
        if '**%s**' % button['text'] not in texts['README.md']:
            failures.append('README does not name the button **%s**' % button['text'])
        if button['text'] not in in_manual:
            failures.append('the manual (data/tetrafor.1.in) lists no command %s' % button['text'])
        if button['meaning'] not in DESCRIBED_AS:
            failures.append('no word for %s in DESCRIBED_AS of tests/docs_test.py' % button['meaning'])
        elif DESCRIBED_AS[button['meaning']] and DESCRIBED_AS[button['meaning']] not in description:
            failures.append('the software centre\'s description (DESCRIPTION_1, data/DesktopTexts.h) does not say '
                            '"%s" for %s' % (DESCRIBED_AS[button['meaning']], button['text']))
    # The steps are the commands that clear, change the shape by a step and
    # fill: all but the one that reads the boxes and the refill.
    steps = sum(1 for c in buttons if c['clears'] and not c['readsBoxes'])
    languages = len(locales) + 1  # and English, the source
    for name, text in texts.items():
        for word, what in re.findall(r'\b(\w+) (languages|steps)\b', text, flags=re.IGNORECASE):
            if what == 'languages' and name == 'BENCHMARKS.md':
                continue  # its figures were measured with the languages of their day
            count = NUMBERS.get(word.lower())
            want = languages if what == 'languages' else steps
            if count is not None and count != want:
                failures.append('%s says "%s %s"; the tables have %d' % (name, word, what, want))
    for locale in locales:
        language = locale.split('_')[0]
        if language not in NAMES:
            failures.append('no English name for %r in tests/docs_test.py' % language)
        elif NAMES[language] not in texts['README.md']:
            failures.append('README does not name %s' % NAMES[language])
    for failure in failures:
        print('FAIL', failure)
    if not failures:
        print('ok   %d buttons named and described, %d languages, %d steps' % (len(buttons), languages, steps))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
