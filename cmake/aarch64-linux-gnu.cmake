# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Cross-building for arm64 with Debian's cross compiler, against the arm64
# libraries of Debian's multiarch packages (/usr/lib/aarch64-linux-gnu).
# Test programs run under qemu-user; QEMU_CPU in the environment picks the
# emulated CPU (max, with SVE2, by default).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
