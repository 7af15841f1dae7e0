// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "StreamFill.cpp"
#include "StreamFill.h"

#include <hwy/cache_control.h>
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <cstddef>
#include <cstdint>

HWY_BEFORE_NAMESPACE();
namespace huepick::bench::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

void StreamFillWords(std::uint32_t* words, std::size_t count, std::uint32_t value) {
  const hn::ScalableTag<std::uint32_t> d;
  const std::size_t lanes = hn::Lanes(d);
  const auto values = hn::Set(d, value);
  // Streamed stores need aligned vectors, and whole cache lines pay off best.
  constexpr std::size_t kLineBytes = 64;
  std::size_t i = 0;
  for (; i < count && reinterpret_cast<std::uintptr_t>(words + i) % kLineBytes != 0; ++i) {
    words[i] = value;
  }
  for (; i + lanes <= count; i += lanes) {
    hn::Stream(values, d, words + i);
  }
  for (; i < count; ++i) {
    words[i] = value;
  }
}

}  // namespace huepick::bench::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace huepick::bench {

HWY_EXPORT(StreamFillWords);

void StreamFill(std::uint32_t* words, std::size_t count, std::uint32_t value) {
  HWY_DYNAMIC_DISPATCH(StreamFillWords)(words, count, value);
  hwy::FlushStream();
}

}  // namespace huepick::bench
#endif
