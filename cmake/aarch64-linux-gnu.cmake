# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Cross-building for arm64 against Debian's arm64 packages. The test programs run
# under qemu-user, QEMU_CPU (max, with SVE2, by default) picking the emulated CPU.
set(HUEPICK_CROSS_CPU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)

# moc, uic, rcc and lrelease are the host's, from the amd64 Qt beside the arm64 one.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
