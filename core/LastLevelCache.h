// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace huepick {

// The size in bytes of the largest cache the CPU the program starts on has,
// as the kernel reports it; 0 where it reports none. Read once.
[[nodiscard]] std::int64_t LastLevelCacheBytes();

// The same from a sysfs cache directory such as
// /sys/devices/system/cpu/cpu0/cache: the size of its highest level of data
// or unified cache, or 0 where it has none.
[[nodiscard]] std::int64_t LastLevelCacheBytesIn(const char* cacheDirectory);

}  // namespace huepick
