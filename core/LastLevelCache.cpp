// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/LastLevelCache.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace huepick {

namespace {

// A sysfs size such as "32768K".
std::int64_t BytesOf(const std::string& text) {
  // After the conversion, end is the index just past the digits: "32768K" gives value 32768 and
  // end 5, so the unit is "K" and the result 33554432.
  std::size_t end = 0;
  std::int64_t value = 0;
  try {
    // Text with no number and a number out of range both throw kinds of logic_error, and both end
    // as 0, which the caller skips.
    value = std::stoll(text, &end);
  } catch (const std::logic_error&) {
    return 0;
  }
  const std::string unit = text.substr(end, 1);
  constexpr std::int64_t kKibi = 1024;
  if (unit == "K") {
    return value * kKibi;
  }
  if (unit == "M") {
    return value * kKibi * kKibi;
  }
  if (unit == "G") {
    return value * kKibi * kKibi * kKibi;
  }
  return value;
}

// A file that cannot be opened or is empty gives an empty word, not an exception.
std::string FirstWordOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string word;
  in >> word;
  return word;
}

}  // namespace

std::int64_t LastLevelCacheBytesIn(const char* cacheDirectory) {
  int highest = 0;
  std::int64_t bytes = 0;
  // With an error code, a directory that cannot be opened gives an empty loop, and so 0.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(cacheDirectory, error)) {
    if (entry.path().filename().string().rfind("index", 0) != 0) {
      continue;
    }
    if (FirstWordOf(entry.path() / "type") == "Instruction") {
      continue;
    }
    const std::string level = FirstWordOf(entry.path() / "level");
    const int number = level.empty() ? 0 : std::atoi(level.c_str());
    const std::int64_t size = BytesOf(FirstWordOf(entry.path() / "size"));
    // Entries come in no fixed order, so a lower level met later must not replace a higher one:
    // level 3 at 32768K stays when level 2 at 512K follows. Within one level the larger size wins,
    // and an unreadable size cannot raise highest.
    if (size > 0 && number >= highest) {
      bytes = number > highest ? size : std::max(bytes, size);
      highest = number;
    }
  }
  return bytes;
}

std::int64_t LastLevelCacheBytes() {
  // A local static runs its initialiser once, even when threads call together.
  static const std::int64_t bytes = [] {
    const std::int64_t fromSysfs = LastLevelCacheBytesIn("/sys/devices/system/cpu/cpu0/cache");
    if (fromSysfs > 0) {
      return fromSysfs;
    }
    // glibc's figure from CPUID, where sysfs is not mounted; on some CPUs it
    // sums the caches of every core complex, more than one core reaches.
    for (const int name : {_SC_LEVEL3_CACHE_SIZE, _SC_LEVEL2_CACHE_SIZE}) {
      // sysconf answers 0 or -1 where it knows no size, so level 2 is asked only then.
      const long size = sysconf(name);
      if (size > 0) {
        return std::int64_t{size};
      }
    }
    return std::int64_t{0};
  }();
  return bytes;
}

}  // namespace huepick
