// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An exact model of CSS's sRGB notations, rgb(), hsl() and hwb(), in GMP's
// rationals: each channel clamped to 0 to 1, times 255, rounded halves up.

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/TColor.h"

namespace huepick::testing {

using Rational = mpq_class;
using RationalTriple = std::array<Rational, 3>;

// A decimal such as "-12.5" exactly.
inline Rational ExactDecimal(const std::string& decimal) {
  const bool negative = decimal.front() == '-';
  const std::string digits = negative ? decimal.substr(1) : decimal;
  const std::size_t point = digits.find('.');
  const std::string whole = digits.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  mpz_class scale = 1;
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    scale *= 10;
  }
  Rational value(mpz_class(whole + fraction, 10), scale);
  value.canonicalize();
  return negative ? Rational(-value) : value;
}

inline Rational FloorOf(const Rational& value) {
  mpz_class floor;
  mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
  return Rational(floor);
}

inline int ExactByte(const Rational& channel) {
  const Rational clamped = std::clamp(channel, Rational(0), Rational(1));
  return static_cast<int>(FloorOf(clamped * 255 + Rational(1, 2)).get_num().get_si());
}

inline TColor ExactColour(const RationalTriple& srgb) {
  return MakeColour(ExactByte(srgb[0]), ExactByte(srgb[1]), ExactByte(srgb[2]));
}

// hsl() with the hue in degrees, saturation and lightness in percent.
inline RationalTriple ExactSrgbFromHsl(const Rational& hue, const Rational& saturationPercent,
                                       const Rational& lightnessPercent) {
  const Rational h = hue - 360 * FloorOf(hue / 360);
  const Rational s = std::max(Rational(0), Rational(saturationPercent / 100));
  const Rational l = lightnessPercent / 100;
  const auto channel = [&](int n) {
    Rational k = n + h / 30;
    k -= 12 * FloorOf(k / 12);
    const Rational a = s * std::min(l, Rational(1 - l));
    const Rational m = std::min({Rational(k - 3), Rational(9 - k), Rational(1)});
    return Rational(l - a * std::max(Rational(-1), m));
  };
  return {channel(0), channel(8), channel(4)};
}

inline RationalTriple ExactSrgbFromHwb(const Rational& hue, const Rational& whitePercent,
                                       const Rational& blackPercent) {
  const Rational w = whitePercent / 100;
  const Rational b = blackPercent / 100;
  if (w + b >= 1) {
    const Rational grey = w / (w + b);
    return {grey, grey, grey};
  }
  RationalTriple rgb = ExactSrgbFromHsl(hue, 100, 50);
  for (auto& c : rgb) {
    c = c * (1 - w - b) + w;
  }
  return rgb;
}

}  // namespace huepick::testing
