#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Checks that the packaged program carries Debian's hardening, as hardening-check reads it from
# the binary: a position-independent executable, the stack protector, read-only relocations bound
# at start and, where the C library's start files allow it, control-flow protection.
# hardening-check counts fortified calls in the binary, and there are none where the compiler
# proves every size safe and keeps the plain call; and the linker marks a program as protected
# only when every object in it is, which Debian's C start files are not on 12 or 13. So that the
# sources were built fortified, and on x86 with control-flow protection, is read from the
# build's compile commands as well.
#   check-hardening.sh DEB_DIR COMPILE_COMMANDS
set -uo pipefail
deb_dir=$1 commands=$2

debs=("$deb_dir"/*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "${debs[0]}" "$root" || exit 1

options=(--nofortify)
start_files=$(gcc -print-file-name=Scrt1.o)
if ! readelf --notes "$start_files" | grep -q 'x86 feature: IBT, SHSTK'; then
  echo "note: $start_files has no control-flow protection, so hardening-check does not ask for it"
  options+=(--nocfprotection)
fi
# Branch protection is arm64's (-mbranch-protection); hardening-check from Debian 13 on asks for it
# on every architecture.
if [ "$(dpkg --print-architecture)" != arm64 ] &&
  grep -q nobranchprotection "$(command -v hardening-check)"; then
  options+=(--nobranchprotection)
fi
failures=0
hardening-check "${options[@]}" "$root/usr/bin/huepick" || failures=1

unhardened() { jq -r --arg flag "$1" '.[] | select(.command | test($flag) | not) | .file' "$commands"; }
missing=$(unhardened -D_FORTIFY_SOURCE=[1-9])
if [ -n "$missing" ]; then
  echo "FAIL: compiled without _FORTIFY_SOURCE: $missing"
  failures=1
fi
case "$(dpkg --print-architecture)" in
amd64 | i386)
  missing=$(unhardened -fcf-protection)
  if [ -n "$missing" ]; then
    echo "FAIL: compiled without -fcf-protection: $missing"
    failures=1
  fi
  ;;
esac
exit $failures
