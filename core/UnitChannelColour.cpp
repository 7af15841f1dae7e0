// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/UnitChannelColour.h"

#include <cmath>

namespace huepick {

namespace {

std::optional<int> EightBit(double channel) {
  // Written so that NaN, failing every comparison, is refused too.
  if (!(channel >= 0.0 && channel <= 1.0)) {
    return std::nullopt;
  }
  return static_cast<int>(std::lround(channel * 255.0));
}

}  // namespace

std::optional<TColor> UnitChannelColour(double red, double green, double blue) {
  const std::optional<int> r = EightBit(red);
  const std::optional<int> g = EightBit(green);
  const std::optional<int> b = EightBit(blue);
  if (!r || !g || !b) {
    return std::nullopt;
  }
  return MakeColour(*r, *g, *b);
}

}  // namespace huepick
