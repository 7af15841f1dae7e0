// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An independent model of the two pictures in exact integer arithmetic: no
// floating point at all, so it shares no rounding behaviour with the painters.

#include <array>
#include <bit>
#include <cstdint>

#include "core/TColor.h"

namespace huepick::testing {

__extension__ using Wide = unsigned __int128;

// A non-negative dyadic number mantissa / 2^exponent.
struct Dyadic {
  Wide mantissa = 0;
  int exponent = 0;
};

// num / den (0 <= num <= den, den > 0) rounded to a 24-bit significand, ties to even.
inline Dyadic RoundToSingle(std::uint64_t num, std::uint64_t den) {
  if (num == 0) {
    return {};
  }
  // Scale so that the quotient has 24 bits before the binary point.
  int exponent =
      23 - (static_cast<int>(std::bit_width(num)) - static_cast<int>(std::bit_width(den)));
  while ((Wide{num} << exponent) / den >= (Wide{1} << 24)) {
    --exponent;
  }
  while ((Wide{num} << exponent) / den < (Wide{1} << 23)) {
    ++exponent;
  }
  const Wide scaled = exponent >= 0 ? Wide{num} << exponent : Wide{num};
  const Wide divisor = exponent >= 0 ? Wide{den} : Wide{den} << -exponent;
  Wide mantissa = scaled / divisor;
  const Wide twiceRemainder = 2 * (scaled % divisor);
  if (twiceRemainder > divisor || (twiceRemainder == divisor && (mantissa & 1) != 0)) {
    ++mantissa;
  }
  return {mantissa, exponent};
}

inline int BitLength(Wide value) {
  int bits = 0;
  while (value != 0) {
    value >>= 1;
    ++bits;
  }
  return bits;
}

// The row colour of a hue bar `height` (>= 6) rows high.
inline TColor ModelHueRow(int y, int height) {
  static constexpr std::array<std::array<int, 3>, 7> kStops = {{{255, 0, 0},
                                                                {255, 0, 255},
                                                                {0, 0, 255},
                                                                {0, 255, 255},
                                                                {0, 255, 0},
                                                                {255, 255, 0},
                                                                {255, 0, 0}}};
  const std::int64_t k = 6 * std::int64_t{y} / height;
  const std::int64_t lo = k * height / 6;
  const std::int64_t hi = (k + 1) * height / 6;
  const Dyadic t =
      RoundToSingle(static_cast<std::uint64_t>(y - lo), static_cast<std::uint64_t>(hi - lo));
  std::array<int, 3> rgb{};
  for (int ch = 0; ch < 3; ++ch) {
    const int from = kStops[k][ch];
    const int to = kStops[k + 1][ch];
    // from * (1 - t) + to * t, scaled by 2^exponent; never negative.
    const Wide one = Wide{1} << t.exponent;
    const Wide scaled = Wide(from) * (one - t.mantissa) + Wide(to) * t.mantissa;
    rgb[ch] = static_cast<int>(scaled >> t.exponent);
  }
  return MakeColour(rgb[0], rgb[1], rgb[2]);
}

// One channel of pixel (c, r) of a width x height colour square for hue channel x:
// trunc(round64((x * s + (1 - s) * 255) * (1 - v))), s and v in single precision.
inline int ModelSquareChannel(int x, int c, int width, int r, int height) {
  const Dyadic s = RoundToSingle(static_cast<std::uint64_t>(c), static_cast<std::uint64_t>(width));
  const Dyadic v = RoundToSingle(static_cast<std::uint64_t>(r), static_cast<std::uint64_t>(height));
  const Wide sOne = Wide{1} << s.exponent;
  const Wide vOne = Wide{1} << v.exponent;
  const Wide blend = Wide(x) * s.mantissa + 255 * (sOne - s.mantissa);
  Wide product = blend * (vOne - v.mantissa);
  const int excess = BitLength(product) - 64;
  if (excess > 0) {
    const Wide mask = (Wide{1} << excess) - 1;
    const Wide half = Wide{1} << (excess - 1);
    const Wide rest = product & mask;
    Wide kept = product >> excess;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
      ++kept;
    }
    product = kept << excess;
  }
  return static_cast<int>(product >> (s.exponent + v.exponent));
}

inline TColor ModelSquarePixel(TColor hue, int c, int width, int r, int height) {
  return MakeColour(ModelSquareChannel(RedOf(hue), c, width, r, height),
                    ModelSquareChannel(GreenOf(hue), c, width, r, height),
                    ModelSquareChannel(BlueOf(hue), c, width, r, height));
}

}  // namespace huepick::testing
