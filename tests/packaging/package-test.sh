#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The Debian package holds exactly the installed files under /usr and depends
# on the Qt and C++ runtime libraries that dpkg-shlibdeps finds; lintian
# passes it. Where the tree builds the page, the package carries it.
# Usage: package-test.sh BUILD_DIR OUTPUT_DIR [PAGE]
set -euo pipefail
build=$1
out=$2
page=${3:-}
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(find "$out" -maxdepth 1 -name 'tetrafor_*.deb' | head -1)
[ -n "$deb" ] || { echo "FAIL: no .deb was built"; exit 1; }

failures=0
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sort)
want=$(printf '%s\n' \
  ./usr/bin/tetrafor \
  ./usr/share/applications/org.tetrafor.Tetrafor.desktop \
  ./usr/share/doc/tetrafor/changelog.gz \
  ./usr/share/doc/tetrafor/copyright \
  ./usr/share/man/man1/tetrafor.1.gz \
  ./usr/share/icons/hicolor/scalable/apps/org.tetrafor.Tetrafor.svg \
  ./usr/share/metainfo/org.tetrafor.Tetrafor.metainfo.xml \
  ${page:+./usr/share/tetrafor/tetrafor.html} | sort)
if [ "$files" != "$want" ]; then
  echo "FAIL: the package holds"
  echo "$files"
  failures=$((failures + 1))
fi

depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed -e 's/ ([^)]*)//g' -e 's/, /\n/g' <<<"$depends")
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  if ! grep -q -x -F "$library" <<<"$names"; then
    echo "FAIL: Depends lacks $library: $depends"
    failures=$((failures + 1))
  fi
done
grep -q -w qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  { echo "FAIL: Recommends lacks qt6-translations-l10n (Qt's key names in the learner's language)"; failures=$((failures + 1)); }
grep -q -w qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  { echo "FAIL: Recommends lacks qt6-wayland (the window on a Wayland session)"; failures=$((failures + 1)); }
for field in Package Version Architecture Maintainer Section Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || { echo "FAIL: no $field"; failures=$((failures + 1)); }
done

# What Debian's own checker says: no error, no warning, and none of its
# hardening notes (which it reports only at the informational level).
report=$(lintian --info --display-info --pedantic "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q -E '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings:"
  grep -E '^[EW]: ' <<<"$report"
  failures=$((failures + 1))
fi
if grep -q -E 'hardening-|binary-has-unneeded-section' <<<"$report"; then
  echo "FAIL: lintian reports missing hardening:"
  grep -E 'hardening-|binary-has-unneeded-section' <<<"$report"
  failures=$((failures + 1))
fi
if [ -n "$report" ]; then
  echo "lintian notes:"
  echo "$report"
fi

[ "$failures" -eq 0 ] && echo "package test passed: $(basename "$deb"), Depends: $depends"
exit "$failures"
