# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# What every cross build shares, for the CPU HUEPICK_CROSS_CPU (Debian's and GNU's name, as in
# aarch64-linux-gnu), which the toolchain file of that CPU sets before including this: Debian's
# cross compiler, the CPU's libraries in /usr/lib/<cpu>-linux-gnu (multiarch), and qemu-user to
# run the test programs, its CPU picked by QEMU_CPU in the environment.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HUEPICK_CROSS_CPU})
set(CMAKE_C_COMPILER ${HUEPICK_CROSS_CPU}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${HUEPICK_CROSS_CPU}-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${HUEPICK_CROSS_CPU}-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${HUEPICK_CROSS_CPU})
# pkg-config with the CPU's personality, which reads that CPU's .pc files: the host's own
# would find amd64's.
set(PKG_CONFIG_EXECUTABLE ${HUEPICK_CROSS_CPU}-linux-gnu-pkg-config)
