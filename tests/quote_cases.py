#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Writes tests/refused-text-quotes.json as a C++ header for the core's
suites (UTF-8 texts as byte escapes), so that the core's quote is held to
the same table as the window's and the page's.

  quote_cases.py refused-text-quotes.json OUT.h
"""
import json
import sys


def literal(text):
    data = text.encode('utf-8')
    # Byte escapes cut into pieces, so that a following hex digit is not read
    # as part of one; with its length, so that a NUL is part of the text.
    return 'std::string_view("' + ''.join('\\x%02x""' % b for b in data) + '", %d)' % len(data)


def main():
    table = json.load(open(sys.argv[1], encoding='utf-8'))
    lines = ['// Written by tests/quote_cases.py from tests/refused-text-quotes.json.', '#pragma once',
             '#include <cstddef>', '#include <string_view>', '', 'namespace Tetrafor::Testing {', '',
             'struct QuoteCase {', '    const char* name;', '    std::string_view prefix;', '    std::string_view piece;',
             '    std::size_t times;', '    std::size_t take; // UTF-16 units, or 0 for all',
             '    std::string_view body;', '    std::size_t length; // the length shown, or 0 for none', '};', '',
             'inline constexpr std::size_t kQuoteMaxShown = %d;' % table['maxShown'], '',
             'inline constexpr QuoteCase kQuoteCases[] = {']
    for case in table['cases']:
        lines.append('    {"%s", %s, %s, %d, %d, %s, %d},' % (
            case['name'], literal(case.get('prefix', '')), literal(case.get('piece', '')), case.get('times', 1),
            case.get('take', 0), literal(case['body']), case.get('length', 0)))
    lines += ['};', '', '} // namespace Tetrafor::Testing', '']
    with open(sys.argv[2], 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines))


if __name__ == '__main__':
    main()
