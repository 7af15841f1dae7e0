// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/UnitChannelColour.h"

namespace huepick {
namespace {

// Every 8-bit value v, sent as the nearest double to v / 255, comes back as v
// in its own channel.
TEST(UnitChannelColourTest, EveryEightBitValueComesBack) {
  for (int v = 0; v < 256; ++v) {
    const double unit = v / 255.0;
    EXPECT_EQ(UnitChannelColour(unit, 0, 0), MakeColour(v, 0, 0)) << v;
    EXPECT_EQ(UnitChannelColour(0, unit, 0), MakeColour(0, v, 0)) << v;
    EXPECT_EQ(UnitChannelColour(0, 0, unit), MakeColour(0, 0, v)) << v;
  }
}

// Nearest, not truncated: just below (v + 1/2) / 255 gives v, just above v + 1.
TEST(UnitChannelColourTest, RoundsToNearest) {
  for (int v = 0; v < 255; ++v) {
    // A margin far wider than any rounding of the product, far narrower than a step.
    const double below = (v + 0.499) / 255.0;
    const double above = (v + 0.501) / 255.0;
    EXPECT_EQ(UnitChannelColour(below, below, below), MakeColour(v, v, v)) << v;
    EXPECT_EQ(UnitChannelColour(above, above, above), MakeColour(v + 1, v + 1, v + 1)) << v;
  }
  // A server that rounds 8-bit values to a coarser grid on the way: 0.9 is 229.5 and goes up.
  EXPECT_EQ(UnitChannelColour(0.9, 0.1, 0.5), MakeColour(230, 26, 128));
}

TEST(UnitChannelColourTest, RefusesWhatIsNotAChannel) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const double justAboveOne = std::nextafter(1.0, 2.0);
  const double justBelowZero = -std::numeric_limits<double>::denorm_min();
  for (const double bad : {nan, -nan, infinity, -infinity, justAboveOne, justBelowZero, 255.0}) {
    EXPECT_EQ(UnitChannelColour(bad, 0.5, 0.5), std::nullopt) << bad;
    EXPECT_EQ(UnitChannelColour(0.5, bad, 0.5), std::nullopt) << bad;
    EXPECT_EQ(UnitChannelColour(0.5, 0.5, bad), std::nullopt) << bad;
  }
  // Negative zero is zero.
  EXPECT_EQ(UnitChannelColour(-0.0, 1.0, 1.0), MakeColour(0, 255, 255));
}

}  // namespace
}  // namespace huepick
