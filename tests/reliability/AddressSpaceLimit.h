// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

// For child processes that run out of memory on purpose: a check that ends the
// child with a message, and an address-space limit a given headroom above what
// the child already uses.

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace huepick::testing {

inline void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "%s\n", what);
    std::_Exit(1);
  }
}

inline void LimitAddressSpace(std::size_t headroomBytes) {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + headroomBytes;
  const rlimit rl{limit, limit};
  Require(setrlimit(RLIMIT_AS, &rl) == 0, "setrlimit failed");
}

}  // namespace huepick::testing
