// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <cmath>

namespace huepick {

// The colour square's last product a * b, of exact non-negative doubles below
// 256, is rounded to a 64-bit significand before it is truncated. The double
// product agrees with that everywhere except where it lands exactly on a whole
// number n that the exact product falls short of; there the fma residual,
// which is exact, tells whether a 64-bit significand would still reach n.

// Half a unit in the last place of a 64-bit significand, for values just
// below the whole number n >= 1.
inline double HalfUlp64Below(int n) {
  return std::ldexp(1.0, static_cast<int>(std::bit_width(static_cast<unsigned>(n - 1))) - 65);
}

// Whether round64(a * b) >= n, for a whole number n >= 1.
inline bool Rounded64ProductAtLeast(double a, double b, int n) {
  const double product = a * b;
  if (product != n) {
    return product > n;
  }
  return -std::fma(a, b, -product) <= HalfUlp64Below(n);
}

// trunc(round64(a * b)).
inline int TruncRounded64Product(double a, double b) {
  const double product = a * b;
  const int truncated = static_cast<int>(product);
  if (product == truncated && truncated > 0 &&
      -std::fma(a, b, -product) > HalfUlp64Below(truncated)) {
    return truncated - 1;
  }
  return truncated;
}

}  // namespace huepick
