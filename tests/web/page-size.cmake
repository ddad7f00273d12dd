# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The page stays one small file that fetches nothing: at most 128 KB (five
# languages' texts and the core's exercise), no
# address it could load from, and the WebAssembly inside it.
# cmake -DPAGE=tetrafor.html -P page-size.cmake
file(SIZE "${PAGE}" size)
if(size GREATER 131072)
  message(FATAL_ERROR "${PAGE} is ${size} bytes, more than 128 KB")
endif()
file(READ "${PAGE}" text)
string(REGEX MATCHALL "(https?|wss?|ftp)://[^\"' )<]+" addresses "${text}")
if(addresses)
  message(FATAL_ERROR "${PAGE} names addresses it could load from: ${addresses}")
endif()
if(NOT text MATCHES "data:application/octet-stream;base64,AGFzbQ")
  message(FATAL_ERROR "${PAGE} does not hold its WebAssembly")
endif()
message(STATUS "${PAGE}: ${size} bytes")
