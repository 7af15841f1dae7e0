# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Cross-building the core for s390x, a big-endian CPU, with the cross compiler's own C
# library (/usr/s390x-linux-gnu), against the s390x libraries `make test-cpus` unpacks into
# /opt/s390x-libs of the Debian 13 root (deps/debian13-s390x-libs.txt says why they are not
# installed).
set(HUEPICK_CROSS_CPU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)

set(HUEPICK_S390X_LIBS /opt/s390x-libs)
set(CMAKE_FIND_ROOT_PATH ${HUEPICK_S390X_LIBS} /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# GMP's headers, which no package configuration names, and the libraries' own dependencies.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${HUEPICK_S390X_LIBS}/usr/include
                                           ${HUEPICK_S390X_LIBS}/usr/include/s390x-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${HUEPICK_S390X_LIBS}/usr/lib/s390x-linux-gnu")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu -E
                                  LD_LIBRARY_PATH=${HUEPICK_S390X_LIBS}/usr/lib/s390x-linux-gnu)
