// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/HueRowColour.h"

#include <cstdint>

namespace huepick {

const std::array<TColor, 7> HueColors = {
    0x000000FF,  // red
    0x00FF00FF,  // magenta
    0x00FF0000,  // blue
    0x00FFFF00,  // cyan
    0x0000FF00,  // green
    0x0000FFFF,  // yellow
    0x000000FF,  // red
};

namespace {

// Exact in double: t has a 24-bit significand and a channel 8 bits.
int BlendChannel(int from, int to, float t) {
  const double wide = t;
  return static_cast<int>(from * (1.0 - wide) + to * wide);
}

}  // namespace

TColor HueRowColour(int y, int height) {
  // 64-bit products: 6 * y overflows 32 bits long before a bar could be that tall.
  const std::int64_t rows = height;
  const auto segment = static_cast<int>(6 * std::int64_t{y} / rows);
  const std::int64_t lo = segment * rows / 6;
  const std::int64_t hi = (segment + 1) * rows / 6;
  // Bars under 6 rows have empty segments (lo == hi); their rows take the stop.
  const float t =
      hi == lo ? 0.0F
               : static_cast<float>(static_cast<double>(y - lo) / static_cast<double>(hi - lo));
  const TColor from = HueColors[segment];
  const TColor to = HueColors[segment + 1];
  return MakeColour(BlendChannel(RedOf(from), RedOf(to), t),
                    BlendChannel(GreenOf(from), GreenOf(to), t),
                    BlendChannel(BlueOf(from), BlueOf(to), t));
}

}  // namespace huepick
