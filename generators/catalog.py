#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Writes the finished translations of Qt Linguist's files as a C++ source,
for a window that carries its texts inside the program (the Windows one):
one table of Tetrafor::Translation per language, and kBuiltInLanguages.

  catalog.py OUT.cpp FILE.ts...
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import translations  # noqa: E402  (the page reads the files the same way)


def literal(text):
    out = []
    for c in text:
        if c in '\\"':
            out.append('\\' + c)
        elif c == '\n':
            out.append('\\n')
        elif ord(c) < 0x20:
            out.append('\\x%02x""' % ord(c))
        else:
            out.append(c)
    return '"' + ''.join(out) + '"'


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    found, sources = {}, set()
    for path in sys.argv[2:]:
        translations.read(path, found, sources)
    lines = ['// Written by generators/catalog.py from the translation files; not kept by hand.',
             '#include "BuiltInLanguages.h"', '', 'namespace Tetrafor {', '', 'namespace {', '']
    languages = sorted(found)
    for language in languages:
        messages = found[language].get('Tetrafor', {})
        lines.append('constexpr Translation k_%s[] = {' % language)
        for source in sorted(messages):
            lines.append('    {%s, %s},' % (literal(source), literal(messages[source])))
        lines.append('    {"", ""},')
        lines.append('};')
        lines.append('')
    lines.append('constexpr BuiltInLanguage kLanguages[] = {')
    for language in languages:
        lines.append('    {"%s", k_%s},' % (language, language))
    lines.append('};')
    lines.append('')
    lines.append('} // namespace')
    lines.append('')
    lines.append('constinit const std::span<const BuiltInLanguage> kBuiltInLanguages(kLanguages);')
    lines.append('')
    lines.append('} // namespace Tetrafor')
    with open(sys.argv[1], 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
