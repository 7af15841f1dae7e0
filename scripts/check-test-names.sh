#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Fails when a CTest name in the given build directories appears twice, carries no suite
# prefix (Core., Window., App., X11., Wayland., Gnome., Plasma., Weston., Random., AtSpi., Packaging.), or
# belongs to a parameterised test without a name generator (its name ends in a bare index or carries a
# printed parameter), or when a test has no TIMEOUT: `ctest -R`, test history and comparisons
# between builds need every name stable and unique, and every test bounded.
set -euo pipefail

status=0
for dir in "$@"; do
  ctest --test-dir "$dir" --show-only=json-v1 | python3 -c '
import collections, json, re, sys

directory = sys.argv[1]
# A folder that built only some targets (make test-cpus) lists each test program it did not
# build by one placeholder, which names no test.
tests = [test for test in json.load(sys.stdin)["tests"] if not test["name"].endswith("_NOT_BUILT")]
names = [test["name"] for test in tests]
problems = []
if not names:
    problems.append("no tests listed")
for name, count in collections.Counter(names).items():
    if count > 1:
        problems.append(f"listed {count} times: {name}")
suites = ("Core", "Window", "App", "X11", "Wayland", "Gnome", "Plasma", "Weston", "Random", "AtSpi", "Packaging")
for name in names:
    if name.split(".")[0] not in suites:
        problems.append(f"no suite prefix: {name}")
    if re.search(r"/[0-9]+$|GetParam\(\)", name):
        problems.append(f"parameterised without a name generator: {name}")
for test in tests:
    if "TIMEOUT" not in {p["name"] for p in test.get("properties", [])}:
        problems.append("no TIMEOUT: " + test["name"])
for problem in problems:
    print(f"{directory}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
' "$dir" || status=1
done
exit $status
