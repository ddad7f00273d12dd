#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The docs hold what the tables hold: every command's button is named in
README, the number of languages and of steps they give is the tables' own,
and every language of the translations is named. Fails when a row or a
language is added and the docs are not.

  docs_test.py CORE_INTERFACE_DRIVER LOCALE...   (the locales of core/CMakeLists.txt)
"""
import json
import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
DOCS = ['README.md', 'CONTRIBUTING.md', 'BENCHMARKS.md']
NUMBERS = {'two': 2, 'three': 3, 'four': 4, 'five': 5, 'six': 6, 'seven': 7, 'eight': 8, 'nine': 9, 'ten': 10,
           'eleven': 11, 'twelve': 12}
# Each language's name as the docs write it in English; a new language adds
# its name here and to README.
NAMES = {'sk': 'Slovak', 'cs': 'Czech', 'hu': 'Hungarian', 'uk': 'Ukrainian', 'pl': 'Polish', 'de': 'German'}


def main():
    driver, locales = sys.argv[1], sys.argv[2:]
    table = json.loads(subprocess.run([driver], input='controls\n', capture_output=True, text=True,
                                      check=True).stdout.splitlines()[0])
    texts = {name: open(os.path.join(ROOT, name), encoding='utf-8').read() for name in DOCS}
    failures = []
    buttons = [c for c in table['controls'] if c['kind'] == 'button' and c['command']]
    for button in buttons:
        if '**%s**' % button['text'] not in texts['README.md']:
            failures.append('README does not name the button **%s**' % button['text'])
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
        print('ok   %d buttons named, %d languages, %d steps' % (len(buttons), languages, steps))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
