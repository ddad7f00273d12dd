#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The Debian package holds exactly the installed files under /usr and depends
# on the Qt and C++ runtime libraries that dpkg-shlibdeps finds.
# Usage: package-test.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1
out=$2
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
  ./usr/share/icons/hicolor/scalable/apps/org.tetrafor.Tetrafor.svg \
  ./usr/share/metainfo/org.tetrafor.Tetrafor.metainfo.xml | sort)
if [ "$files" != "$want" ]; then
  echo "FAIL: the package holds"
  echo "$files"
  failures=$((failures + 1))
fi

depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed -e 's/ ([^)]*)//g' -e 's/, /\n/g' <<<"$depends")
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  if ! grep -q -x -F "$library" <<<"$names"; then
    echo "FAIL: Depends lacks $library: $depends"
    failures=$((failures + 1))
  fi
done
for field in Package Version Architecture Maintainer Section Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || { echo "FAIL: no $field"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] && echo "package test passed: $(basename "$deb"), Depends: $depends"
exit "$failures"
