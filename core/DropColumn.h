// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>

#include "core/ColourSquareKernel.h"
#include "core/Rounded64Product.h"

namespace huepick {

// Drop columns are estimated in 32.32 fixed point: the whole column in the
// high half, its fraction in the low half.
inline constexpr double kFixedPointOne = 0x1p32;
inline constexpr unsigned kFractionBits = 32;

// The whole column an estimate lies in.
constexpr std::int64_t WholeColumnOf(std::int64_t estimate) { return estimate >> kFractionBits; }

// How close to a whole column an estimate may come and still be trusted.
inline constexpr std::uint32_t kSafeMargin = std::uint32_t{1} << 24U;

// Whether the drop column an estimate gives, the next whole column after it,
// can be trusted: its real-valued form lies at least kSafeMargin (1/256) from a
// whole column (s = c / width in single precision moves a column by at most
// width * 2^-24 < 0.002, and the estimate is within 1e-6), and the column lies
// between the first and the last, where the row's ends settle it anyway.
constexpr bool IsSafeEstimate(std::int64_t estimate, int width) {
  const auto fraction = static_cast<std::uint32_t>(estimate);
  const std::int64_t whole = WholeColumnOf(estimate);
  return fraction >= kSafeMargin && fraction <= ~kSafeMargin && whole >= 0 && whole <= width - 2;
}

// The first column whose channel lies below `level`, searched from an
// estimated column. Column 0 is at or above every level that is left, the
// last column below it.
inline int ExactDropColumn(const ChannelLevels& levels, int width, int level, int estimate) {
  int column = std::clamp(estimate, 1, width - 1);
  const auto atLeast = [&](int c) {
    return Rounded64ProductAtLeast(levels.blends[c], levels.darken, level);
  };
  while (atLeast(column)) {
    ++column;
  }
  while (!atLeast(column - 1)) {
    --column;
  }
  return column;
}

// The drop column of `level`, whose estimate is `estimate`.
inline int DropColumn(const ChannelLevels& levels, int width, int level, std::int64_t estimate) {
  const auto column = static_cast<int>(WholeColumnOf(estimate)) + 1;
  if (!IsSafeEstimate(estimate, width)) {
    return ExactDropColumn(levels, width, level, column);
  }
  return column;
}

}  // namespace huepick
