#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Starts the program where its platform cannot start and checks how it ends: exit status 1, no
# signal and so no core dump, nothing on stdout, and on stderr one line that names what is
# missing, matches PATTERN (an extended regular expression) and says how to choose a display.
#   expect-start-failure.sh PROGRAM PATTERN [VARIABLE=VALUE...]
# The environment is empty but for PATH and the assignments given.
set -uo pipefail

program=$1 pattern=$2
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# An empty runtime directory holds no Wayland socket; SCRATCH in a value names it.
mkdir -m 700 "$scratch/runtime"
assignments=()
for assignment in "$@"; do
  assignments+=("${assignment//SCRATCH/$scratch}")
done

env -i PATH="$PATH" "${assignments[@]}" timeout 60 "$program" >"$scratch/out" 2>"$scratch/err"
status=$?

fail() {
  echo "FAIL: $1 (exit status $status)"
  echo "--- stdout"; cat "$scratch/out"
  echo "--- stderr"; cat "$scratch/err"
  exit 1
}
[ "$status" -eq 1 ] || fail "the program did not end with exit status 1"
[ -s "$scratch/out" ] && fail "the program wrote to stdout"
[ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "stderr does not hold exactly one line"
grep -Eq -- "$pattern" "$scratch/err" || fail "stderr does not match: $pattern"
grep -q 'DISPLAY for X11' "$scratch/err" && grep -q 'WAYLAND_DISPLAY for Wayland' "$scratch/err" &&
  grep -q 'QT_QPA_PLATFORM' "$scratch/err" || fail "stderr does not say how to choose a display"
echo "PASS: $(cat "$scratch/err")"
