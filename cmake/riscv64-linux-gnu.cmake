# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Cross-building the core for riscv64 against Debian's riscv64 packages; `make test-cpus`
# does it in the Debian 13 root, whose gcc 14 has the vector extension's intrinsics.
set(HUEPICK_CROSS_CPU riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
