#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Checks that the packaged program carries Debian's hardening, as hardening-check reads it from
# the binary: a position-independent executable, the stack protector, read-only relocations bound
# at start and, where the C library's start files allow it, control-flow protection.
# hardening-check counts fortified calls in the binary, and there are none where the compiler
# proves every size safe and keeps the plain call, so that the sources were built fortified is
# read from the build's compile commands instead.
#   check-hardening.sh DEB_DIR COMPILE_COMMANDS
set -uo pipefail
deb_dir=$1 commands=$2

debs=("$deb_dir"/*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "${debs[0]}" "$root" || exit 1

# The linker marks a program as protected only when every object in it is; Debian 12's C start
# files are not, so no program linked there can be.
options=(--nofortify)
start_files=$(gcc -print-file-name=Scrt1.o)
if ! readelf --notes "$start_files" | grep -q 'x86 feature: IBT, SHSTK'; then
  echo "note: $start_files has no control-flow protection, so hardening-check does not ask for it"
  options+=(--nocfprotection)
fi
failures=0
hardening-check "${options[@]}" "$root/usr/bin/huepick" || failures=1

unfortified=$(jq -r '.[] | select(.command | test("-D_FORTIFY_SOURCE=[1-9]") | not) | .file' \
  "$commands")
if [ -n "$unfortified" ]; then
  echo "FAIL: compiled without _FORTIFY_SOURCE: $unfortified"
  failures=1
fi
exit $failures
