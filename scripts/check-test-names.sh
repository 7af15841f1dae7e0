#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Fails when a CTest name in the given build directories appears twice, or when a parameterised
# test has no name generator (its name ends in a bare index or carries a printed parameter):
# `ctest -R`, test history and comparisons between builds need every name stable and unique.
set -euo pipefail

status=0
for dir in "$@"; do
  names=$(ctest --test-dir "$dir" -N | sed -n 's/^ *Test *#[0-9]*: //p')
  if [ -z "$names" ]; then
    echo "$dir: no tests listed" >&2
    status=1
    continue
  fi
  duplicates=$(sort <<<"$names" | uniq -d)
  if [ -n "$duplicates" ]; then
    echo "$dir: test names listed more than once:" >&2
    echo "$duplicates" >&2
    status=1
  fi
  unnamed=$(grep -E '/[0-9]+$|GetParam\(\)' <<<"$names" || true)
  if [ -n "$unnamed" ]; then
    echo "$dir: parameterised tests without a name generator:" >&2
    echo "$unnamed" >&2
    status=1
  fi
done
exit $status
