#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The Wine prefix of one test run, in $WINEPREFIX.
#   wine-prefix.sh make WINE WINESERVER   a new prefix, its server kept running
#   wine-prefix.sh end WINE WINESERVER    the server ended, the prefix kept
# Everything Wine starts here writes to a file, not to ctest's pipes: its
# services outlive this script, and ctest would wait for them to close.
set -euo pipefail
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
what=$1
wine=$2
wineserver=$3
case "$what" in
  make)
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    log="$WINEPREFIX.log"
    # The server first, kept running once the last process has gone, so
    # that every test finds it (and the prefix's services) up.
    "$wineserver" -p >"$log" 2>&1 </dev/null
    "$(dirname "$wine")/wineboot" -i >>"$log" 2>&1 </dev/null
    "$wine" cmd /c exit >>"$log" 2>&1 </dev/null
    # A Slovak learner's machine has the Slovak locale, which Wine needs to
    # write the file names of a Slovak Start menu: compiled for the tests
    # alone, into $TETRAFOR_WINE_LOCALES (the machine's own stay as they are).
    rm -rf "$TETRAFOR_WINE_LOCALES"
    mkdir -p "$TETRAFOR_WINE_LOCALES"
    localedef -i sk_SK -f UTF-8 "$TETRAFOR_WINE_LOCALES/sk_SK.UTF-8" >>"$log" 2>&1 </dev/null || true
    echo "Wine prefix ready: $WINEPREFIX"
    ;;
  end)
    "$wineserver" -k >/dev/null 2>&1 || true
    ;;
  *) echo "usage: $0 make|end WINE WINESERVER" >&2; exit 2 ;;
esac
