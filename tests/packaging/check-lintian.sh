#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Runs lintian on the package with every tag shown, pedantic and informational ones included, and
# fails on any. hardening-no-fortify-functions is left out: lintian counts fortified calls in the
# binary, and there are none where the compiler proves every size safe and keeps the plain call
# (check-hardening.sh reads the fortification from the compile commands instead).
#   check-lintian.sh DEB_DIR
set -uo pipefail
debs=("$1"/*.deb)
# Lintian warns on stderr when run as root, as the tests are in CI.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  --suppress-tags hardening-no-fortify-functions "${debs[0]}" 2>&1 |
  grep -v 'running with root privileges is not recommended'
exit "${PIPESTATUS[0]}"
