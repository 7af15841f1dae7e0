// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/Unit1.h"

namespace huepick::testing {

// Sets LastHueY for the guard's lifetime and puts back the value it had when the guard ends, so
// no test starts from a row another test selected. A fixture holds one as its first member.
class ScopedLastHueY {
 public:
  explicit ScopedLastHueY(std::int32_t row = 0) : m_saved(LastHueY) { LastHueY = row; }
  ScopedLastHueY(const ScopedLastHueY&) = delete;
  ScopedLastHueY& operator=(const ScopedLastHueY&) = delete;
  ~ScopedLastHueY() { LastHueY = m_saved; }

 private:
  std::int32_t m_saved;
};

}  // namespace huepick::testing
