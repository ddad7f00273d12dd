# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# A test that needs a display server of its own: an X server (Xvfb, through
# xvfb-run) of the size and depth every such test uses unless it says
# otherwise, started for the test alone and gone when it ends.
#
#   tetrafor_add_display_test(NAME
#     [BLACK_ROOT]              the root window black (-br), for probes that
#                               wait for the first painted pixel
#     [SCREEN WxH]              another size than 1280x1024
#     [OUTSIDE cmd args...]     run before the server (dbus-run-session --)
#     COMMAND cmd args...
#     [LABELS l...] [TIMEOUT s] [ENVIRONMENT VAR=value...] [RESOURCE_LOCK r])
#
# Tests that start their servers themselves (the Orca tests, the screens of
# the fit test, weston) take their sizes from their own scripts.
set(TETRAFOR_TEST_SCREEN 1280x1024)

function(tetrafor_add_display_test name)
  # ARGN, not PARSE_ARGV: an ENVIRONMENT given as one list ("A=1;B=2") is
  # that many variables. (So no argument of the command may hold a ";".)
  cmake_parse_arguments(arg "BLACK_ROOT" "SCREEN;TIMEOUT;RESOURCE_LOCK" "OUTSIDE;COMMAND;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT arg_COMMAND)
    message(FATAL_ERROR "tetrafor_add_display_test(${name}): no COMMAND")
  endif()
  if(NOT arg_SCREEN)
    set(arg_SCREEN ${TETRAFOR_TEST_SCREEN})
  endif()
  set(server "-screen 0 ${arg_SCREEN}x24 -noreset")
  if(arg_BLACK_ROOT)
    string(APPEND server " -br")
  endif()
  add_test(NAME ${name} COMMAND ${arg_OUTSIDE} ${XVFB_RUN} -a -s "${server}" ${arg_COMMAND})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  if(arg_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
  endif()
  if(arg_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  if(arg_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
endfunction()
