# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# A Debian package of the program: cpack -G DEB in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tetrafor)
set(CPACK_PACKAGE_VENDOR "Tetrafor")
set(CPACK_PACKAGE_CONTACT "Tetrafor developers <tetrafor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise plane transformations on a quadrilateral")
# Debian's extended description, after the summary: lines of at most 80
# characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Type the corners of a quadrilateral, draw it, then move, turn, enlarge and
shrink it step by step. The arithmetic is bit-exact, so a learner sees the
same drift after long sequences of steps on every run, and the picture shows
exactly the pixels inside the shape, at the screen's own resolution.")
# The icon installed in the desktop's theme is an SVG, which Qt draws
# through this library's plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own words (the keys' names a screen reader reads in a shortcut) in the
# learner's language, without which they stay English; and Qt's Wayland
# plugin, without which a Wayland session (GNOME's) runs the window through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tetrafor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
