#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Writes the Windows installer's texts (an NSIS include): the languages of
the translation files, each with NSIS's own texts for its pages, and the
desktop's words for the Start-menu entry (data/DesktopTexts.h) in each.

  installer_texts.py OUT.nsh FILE.ts...
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import translations  # noqa: E402

# NSIS's name for each language of the files (its "Language files").
NSIS_LANGUAGES = {'cs': 'Czech', 'hu': 'Hungarian', 'sk': 'Slovak', 'uk': 'Ukrainian'}


def nsis(text):
    return '"' + text.replace('$', '$$').replace('"', '$\\"') + '"'


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    found, sources = {}, set()
    for path in sys.argv[2:]:
        translations.read(path, found, sources)
    keys = translations.desktop_sources()
    lines = ['; Written by generators/installer_texts.py from the translation files; not kept by hand.',
             '!insertmacro MUI_LANGUAGE "English"']
    for language in sorted(found):
        if language not in NSIS_LANGUAGES:
            sys.exit('installer_texts.py: no NSIS language for %r; add it to NSIS_LANGUAGES' % language)
        lines.append('!insertmacro MUI_LANGUAGE "%s"' % NSIS_LANGUAGES[language])
    for key in ('GENERIC_NAME', 'COMMENT'):
        source = keys[key]
        lines.append('LangString %s ${LANG_ENGLISH} %s' % (key, nsis(source)))
        for language in sorted(found):
            text = found[language].get('Desktop', {}).get(source, source)
            lines.append('LangString %s ${LANG_%s} %s' % (key, NSIS_LANGUAGES[language].upper(), nsis(text)))
    with open(sys.argv[1], 'w', encoding='utf-8-sig') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
