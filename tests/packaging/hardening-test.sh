#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The built program carries Debian's hardening: position independent,
# relocations read-only and bound at start, a stack protector, checked libc
# calls, and (on x86) control-flow protection at its functions' entries.
# Usage: hardening-test.sh EXECUTABLE
set -u
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dynamic=$(readelf -dW "$program")
grep -q -E 'FLAGS_1.*\bPIE\b' <<<"$dynamic" || fail "not a position-independent executable"
grep -q -E '\(FLAGS\).*BIND_NOW|FLAGS_1.*\bNOW\b' <<<"$dynamic" || fail "no bind-now"
readelf -lW "$program" | grep -q GNU_RELRO || fail "no RELRO segment"

symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -E '__[a-z0-9_]+_chk' <<<"$symbols" | grep -q -v '__stack_chk' || fail "no fortified libc calls (_FORTIFY_SOURCE)"

case "$(uname -m)" in
  x86_64 | i?86)
    # The ELF note needs every object linked to have it, which Debian's C
    # start-up files do not; the instruction at main's entry shows the flag.
    objdump -d --no-show-raw-insn "$program" | grep -A1 -E '<main>:$' | grep -q endbr ||
      fail "no control-flow protection (endbr at main)"
    ;;
esac

[ "$failures" -eq 0 ] && echo "hardening test passed"
exit "$failures"
