# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The manual page from its template, the command keys put in.
# cmake -DTEMPLATE=tetrafor.1.in -DKEYS=command-keys.roff -DOUT=tetrafor.1 -P manual.cmake
file(READ "${TEMPLATE}" page)
file(READ "${KEYS}" keys)
string(STRIP "${keys}" keys)
if(NOT page MATCHES "@COMMAND_KEYS@" OR keys STREQUAL "")
  message(FATAL_ERROR "${TEMPLATE}: no place for the command keys, or no keys")
endif()
string(REPLACE "@COMMAND_KEYS@" "${keys}" page "${page}")
file(WRITE "${OUT}" "${page}")
