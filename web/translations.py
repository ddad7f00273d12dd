#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Reads Qt Linguist's translation files for the page.

Prints, as JSON, {language: {context: {source: translation}}} for the
translations that are finished, "sources": every source text the files
hold, so that make-page.mjs can tell a text that no file has yet, and
"desktop": the desktop's words for the program by key (data/DesktopTexts.h),
which the hosted page's manifest and the Windows installer take too.

  translations.py FILE.ts...
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

DESKTOP_TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'DesktopTexts.h')

# Translations that Linguist keeps but the program does not use.
UNUSED = {'unfinished', 'vanished', 'obsolete'}


def read(path, translations, sources):
    root = ElementTree.parse(path).getroot()
    language = (root.get('language') or '').split('_')[0].lower()
    if not language:
        sys.exit(f'{path}: no language')
    table = translations.setdefault(language, {})
    for context in root.iter('context'):
        messages = table.setdefault(context.findtext('name', ''), {})
        for message in context.iter('message'):
            source = message.findtext('source', '')
            sources.add(source)
            translation = message.find('translation')
            if translation is None or translation.get('type') in UNUSED:
                continue
            # A text with plural forms is not one of ours: the first form.
            forms = translation.findall('numerusform')
            text = forms[0].text if forms else translation.text
            if text:
                messages[source] = text


def desktop_sources():
    """{KEY: English source} of data/DesktopTexts.h's table."""
    with open(DESKTOP_TEXTS, encoding='utf-8') as f:
        text = f.read()
    # A source may be split over lines as adjacent string literals.
    found = {}
    for key, literals in re.findall(r'\{"(\w+)",\s*TETRAFOR_TRANSLATE_NOOP\("Desktop",\s*((?:"[^"]*"\s*)+)\)\}', text):
        found[key] = ''.join(re.findall(r'"([^"]*)"', literals))
    if not found:
        sys.exit(f'{DESKTOP_TEXTS}: no texts found')
    return found


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    translations, sources = {}, set()
    for path in sys.argv[1:]:
        read(path, translations, sources)
    json.dump({'translations': translations, 'sources': sorted(sources), 'desktop': desktop_sources()}, sys.stdout,
              ensure_ascii=False)


if __name__ == '__main__':
    main()
