#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package afresh into OUT_DIR, the way `make package` does, for the tests that
# install it.
#   build-package.sh CPACK_CONFIG OUT_DIR
set -euo pipefail
config=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$config" -B "$out"
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: expected one package in $out, found: ${debs[*]}"
  exit 1
fi
