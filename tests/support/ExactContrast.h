// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An independent model of the WCAG 2 contrast ratio in exact rational
// arithmetic: the sRGB curve's power 12/5 is bracketed between rationals as
// tightly as asked, so a comparison with a threshold is decided for certain.

#include <gmpxx.h>

#include <optional>

#include "core/TColor.h"

namespace huepick::testing {

struct Bracket {
  mpq_class low;
  mpq_class high;
};

// The linear light of an 8-bit sRGB value, within 2^-bits.
inline Bracket ExactLinear(int value, unsigned bits) {
  // c / 12.92 with c = v / 255, for c <= 0.04045.
  if (value <= 10) {
    const mpq_class linear(5 * value, 16473);
    return {linear, linear};
  }
  if (value == 255) {
    return {1, 1};
  }
  // ((c + 0.055) / 1.055)^(12/5) = (x^12)^(1/5), x = (40 v + 561) / 10761.
  mpz_class num;
  mpz_class den;
  mpz_ui_pow_ui(num.get_mpz_t(), 40U * static_cast<unsigned>(value) + 561U, 12);
  mpz_ui_pow_ui(den.get_mpz_t(), 10761U, 12);
  // n = floor(fifth root of floor(x^12 * 2^(5 bits))): n / 2^bits <= x^(12/5) < (n + 1) / 2^bits.
  const mpz_class scaled = (num << (5 * bits)) / den;
  mpz_class root;
  mpz_root(root.get_mpz_t(), scaled.get_mpz_t(), 5);
  mpz_class one = 1;
  const mpz_class unit = one << bits;
  return {mpq_class(root, unit), mpq_class(root + 1, unit)};
}

// 20 L + 1 for L = 0.2126 R + 0.7152 G + 0.0722 B: the ratio is its quotient.
inline Bracket ExactShiftedLuminance(TColor colour, unsigned bits) {
  const Bracket r = ExactLinear(RedOf(colour), bits);
  const Bracket g = ExactLinear(GreenOf(colour), bits);
  const Bracket b = ExactLinear(BlueOf(colour), bits);
  const mpq_class scale(20, 10000);
  Bracket result{(2126 * r.low + 7152 * g.low + 722 * b.low) * scale + 1,
                 (2126 * r.high + 7152 * g.high + 722 * b.high) * scale + 1};
  result.low.canonicalize();
  result.high.canonicalize();
  return result;
}

// Whether the contrast of the two colours reaches `threshold`, or nothing
// when the brackets at this precision cannot tell.
inline std::optional<bool> ReachesAt(TColor first, TColor second, const mpq_class& threshold,
                                     unsigned bits) {
  const Bracket a = ExactShiftedLuminance(first, bits);
  const Bracket b = ExactShiftedLuminance(second, bits);
  if (a.low >= threshold * b.high || b.low >= threshold * a.high) {
    return true;
  }
  if (a.high < threshold * b.low && b.high < threshold * a.low) {
    return false;
  }
  return std::nullopt;
}

// Decided for certain unless the ratio is irrational and equal to
// `threshold` to within 2^-1024, which no pair of 8-bit colours comes near.
inline std::optional<bool> ExactlyReaches(TColor first, TColor second, const mpq_class& threshold) {
  // Equal colours have a ratio of exactly 1, however their luminance is bracketed.
  if (MakeColour(RedOf(first), GreenOf(first), BlueOf(first)) ==
      MakeColour(RedOf(second), GreenOf(second), BlueOf(second))) {
    return threshold <= 1;
  }
  for (unsigned bits = 64; bits <= 1024; bits *= 2) {
    if (const std::optional<bool> reaches = ReachesAt(first, second, threshold, bits)) {
      return reaches;
    }
  }
  return std::nullopt;
}

}  // namespace huepick::testing
