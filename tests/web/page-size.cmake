# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The page stays one small file that fetches nothing: at most 128 KB, and
# 40 KB as a web server sends it compressed; no address it could load from;
# its window's controls in the HTML, and its WebAssembly inside it.
# cmake -DPAGE=tetrafor.html -P page-size.cmake
file(SIZE "${PAGE}" size)
if(size GREATER 131072)
  message(FATAL_ERROR "${PAGE} is ${size} bytes, more than 128 KB")
endif()
# gzip's size, with a tar header's few hundred bytes on top.
get_filename_component(name "${PAGE}" NAME)
get_filename_component(directory "${PAGE}" DIRECTORY)
set(archive "${CMAKE_CURRENT_BINARY_DIR}/page-size-check.tar.gz")
file(ARCHIVE_CREATE OUTPUT "${archive}" PATHS "${PAGE}" FORMAT gnutar COMPRESSION GZip COMPRESSION_LEVEL 9)
file(SIZE "${archive}" compressed)
file(REMOVE "${archive}")
if(compressed GREATER 40960)
  message(FATAL_ERROR "${PAGE} is ${compressed} bytes gzipped, more than 40 KB")
endif()
file(READ "${PAGE}" text)
string(REGEX MATCHALL "(https?|wss?|ftp)://[^\"' )<]+" addresses "${text}")
if(addresses)
  message(FATAL_ERROR "${PAGE} names addresses it could load from: ${addresses}")
endif()
if(NOT text MATCHES "<script id=\"coreWasm\" type=\"application/octet-stream\">[\n]*[A-Za-z0-9+/]")
  message(FATAL_ERROR "${PAGE} does not hold its WebAssembly")
endif()
string(REGEX MATCH "<main id=\"Form1\"[^<]*(<[^m/][^<]*|</[^m][^<]*)*</main>" window "${text}")
string(REGEX MATCHALL "<(canvas|input|button) id=\"[A-Za-z_0-9]+\"" controls "${window}")
list(LENGTH controls count)
if(NOT count EQUAL 20)
  message(FATAL_ERROR "${PAGE} holds ${count} of the window's 20 controls in its HTML")
endif()
message(STATUS "${PAGE}: ${size} bytes, ${compressed} gzipped (with a tar header)")
