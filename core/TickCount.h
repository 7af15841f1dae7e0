// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace huepick {

// Milliseconds from a monotonic clock, wrapping to 0 after 2^32.
[[nodiscard]] std::uint32_t SteadyTickCount();

}  // namespace huepick
