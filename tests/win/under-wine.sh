#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The Windows program as one command, for the drivers that start a program
# by its path (the seeded monkey): $TETRAFOR_WINE runs
# $TETRAFOR_WINDOWS_PROGRAM, in the same process.
exec "$TETRAFOR_WINE" "$TETRAFOR_WINDOWS_PROGRAM" "$@"
