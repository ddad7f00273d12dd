#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
# The seeded monkey on the real window: random input from fixed seeds (or,
# for a soak, for SECONDS from a seed of the clock). A failure prints its seed
# and the actions that replay it (tetrafor_monkey --replay).
# Usage: monkey-test.sh MONKEY TETRAFOR [SECONDS]   (under xvfb-run)
set -u
monkey=$1
program=$2
seconds=${3:-}
failures=0

run() {
  if ! "$monkey" "$@" -- "$program"; then
    failures=$((failures + 1))
  fi
}

if [ -n "$seconds" ]; then
  run --seed "$(date +%s)" --seconds "$seconds"
else
  for seed in 1 2 3; do
    run --seed "$seed" --actions 150
  done
fi
[ "$failures" -eq 0 ]
