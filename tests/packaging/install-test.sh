#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# A prefix install holds the program, its menu entry, icon and AppStream
# metadata (and the page, where the tree builds it), and the desktop's
# validators accept them.
# Usage: install-test.sh BUILD_DIR PREFIX [PAGE]
set -euo pipefail
build=$1
prefix=$2
page=${3:-}
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
expect() {
  if [ ! -e "$prefix/$1" ]; then
    echo "FAIL: $1 is not installed"
    failures=$((failures + 1))
  fi
}
expect bin/tetrafor
expect share/applications/org.tetrafor.Tetrafor.desktop
expect share/icons/hicolor/scalable/apps/org.tetrafor.Tetrafor.svg
expect share/metainfo/org.tetrafor.Tetrafor.metainfo.xml
expect share/man/man1/tetrafor.1.gz
expect share/doc/tetrafor/copyright
expect share/doc/tetrafor/changelog.gz
if [ -n "$page" ]; then
  expect share/tetrafor/tetrafor.html
  cmp -s "$page" "$prefix/share/tetrafor/tetrafor.html" || { echo "FAIL: the installed page is not the built one"; failures=$((failures + 1)); }
fi
[ -x "$prefix/bin/tetrafor" ] || { echo "FAIL: bin/tetrafor is not executable"; failures=$((failures + 1)); }

entry=$prefix/share/applications/org.tetrafor.Tetrafor.desktop
metainfo=$prefix/share/metainfo/org.tetrafor.Tetrafor.metainfo.xml
desktop-file-validate "$entry" || failures=$((failures + 1))
appstreamcli validate --pedantic --no-net "$metainfo" || failures=$((failures + 1))

# The menu entry and the description speak every language of the program's
# translations (core/i18n), in each text that a desktop shows.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for ts in "$source_dir"/core/i18n/tetrafor_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#tetrafor_}
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || { echo "FAIL: the menu entry has no $key[$language]"; failures=$((failures + 1)); }
  done
  for element in summary p; do
    [ "$(grep -c "<$element xml:lang=\"$language\">." "$metainfo")" -eq "$(grep -c "<$element>" "$metainfo")" ] ||
      { echo "FAIL: the description has not every <$element> in $language"; failures=$((failures + 1)); }
  done
done

# Only what the program needs is installed: no headers, libraries or tests.
unexpected=$(cd "$prefix" && find . -type f | grep -v -E '^\./(bin/tetrafor|share/(applications|icons|metainfo|doc/tetrafor|man/man1|tetrafor)/)' || true)
if [ -n "$unexpected" ]; then
  echo "FAIL: unexpected files installed: $unexpected"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "install test passed"
exit "$failures"
