#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# COMMAND (a shell without one) in this worktree, mounted at the same path with its changes,
# in the root of scripts/debian-root.sh kept in $HUEPICK_CACHE/arm64/root: Debian 12 for
# amd64 with arm64 as a second architecture, holding what building and the end-to-end suites
# need (deps/build*.txt, deps/test-build*.txt, deps/test-e2e.txt, deps/test-portal.txt,
# deps/test-wayland.txt, deps/bench.txt) and the cross build's own packages
# (deps/arm64-root.txt). The kernel
# hands arm64 programs to qemu-aarch64 there, so the suites start the arm64 program as they
# start any. A run is killed whole after $ARM64_TIMEOUT.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

root_name=arm64
root_suite=bookworm
root_lists="$(echo deps/build*.txt deps/test-build*.txt) deps/test-e2e.txt deps/test-portal.txt
  deps/test-wayland.txt deps/bench.txt deps/arm64-root.txt"
root_timeout=${ARM64_TIMEOUT:-60m}
# What an arm64 program's ELF header starts with, as qemu's own binfmt configuration has it.
root_binfmt='qemu-aarch64:\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00:'
root_binfmt+='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

# shellcheck source=scripts/debian-root.sh
source scripts/debian-root.sh

root_prepare
[ $# -gt 0 ] || set -- bash
root_run --foreground "$(pwd)" --bind "$@"
