// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/TickCount.h"

#include <chrono>

namespace huepick {

std::uint32_t SteadyTickCount() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
  return static_cast<std::uint32_t>(millis);
}

}  // namespace huepick
