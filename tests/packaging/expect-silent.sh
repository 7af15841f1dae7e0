#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Runs a checker and fails when it fails or prints anything: desktop-file-validate and troff
# report warnings without changing their exit status.
#   expect-silent.sh [--ignore-stdout] COMMAND [ARG...]
set -uo pipefail

ignore_stdout=false
if [ "${1:-}" = --ignore-stdout ]; then
  ignore_stdout=true
  shift
fi

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

"$@" >"$out" 2>"$err"
status=$?
$ignore_stdout && : >"$out"

if [ "$status" -ne 0 ] || [ -s "$out" ] || [ -s "$err" ]; then
  echo "FAIL: $* (exit status $status)"
  cat "$out" "$err"
  exit 1
fi
