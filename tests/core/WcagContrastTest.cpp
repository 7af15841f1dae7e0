// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ExactContrast.h"
#include "core/WcagContrast.h"

namespace huepick {
namespace {

using testing::ExactlyReaches;

struct Pair {
  TColor first = 0;
  TColor second = 0;
  double distance = 0;
};

// A rough ratio in double precision, only to find candidates; what they
// are checked against is the exact model.
double RoughRatio(TColor a, TColor b) {
  const auto linear = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const auto luminance = [&](TColor c) {
    return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every grey against every grey, and a lattice of colours against a finer
// one: the pairs whose ratio comes nearest `threshold`, from either side.
std::vector<Pair> NearestPairs(double threshold, std::size_t count) {
  std::vector<TColor> coarse;
  std::vector<TColor> fine;
  std::vector<TColor> greys;
  greys.reserve(256);
  for (int v = 0; v < 256; ++v) {
    greys.push_back(MakeColour(v, v, v));
  }
  for (int r = 0; r < 256; r += 51) {
    for (int g = 0; g < 256; g += 51) {
      for (int b = 0; b < 256; b += 51) {
        coarse.push_back(MakeColour(r, g, b));
      }
    }
  }
  for (int r = 0; r < 256; r += 17) {
    for (int g = 0; g < 256; g += 17) {
      for (int b = 0; b < 256; b += 17) {
        fine.push_back(MakeColour(r, g, b));
      }
    }
  }
  std::vector<Pair> pairs;
  const auto consider = [&](const std::vector<TColor>& left, const std::vector<TColor>& right) {
    for (const TColor a : left) {
      for (const TColor b : right) {
        const double distance = std::abs(RoughRatio(a, b) - threshold);
        if (distance < 0.01) {
          pairs.push_back({a, b, distance});
        }
      }
    }
  };
  consider(greys, greys);
  consider(coarse, fine);
  consider(greys, fine);
  const std::size_t kept = std::min(count, pairs.size());
  std::partial_sort(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end(),
                    [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
  pairs.resize(kept);
  return pairs;
}

struct Threshold {
  const char* name;
  mpq_class exact;
  double value;
  // The level a ratio at or above it reaches, for normal and for large text.
  WcagLevel normalText;
  WcagLevel largeText;
};

class ThresholdTest : public ::testing::TestWithParam<int> {};

const Threshold& ThresholdAt(int index) {
  static const std::vector<Threshold> thresholds = {
      {"ThreeToOne", mpq_class(3), 3.0, WcagLevel::Fails, WcagLevel::AA},
      {"FourAndAHalfToOne", mpq_class(9, 2), 4.5, WcagLevel::AA, WcagLevel::AAA},
      {"SevenToOne", mpq_class(7), 7.0, WcagLevel::AAA, WcagLevel::AAA}};
  return thresholds.at(static_cast<std::size_t>(index));
}

// A pair reaches the threshold's level exactly when its exact ratio reaches
// the threshold, and the tenths shown pass exactly when the ratio does.
TEST_P(ThresholdTest, NearestPairsAreGradedAsTheExactRatio) {
  const Threshold& threshold = ThresholdAt(GetParam());
  const std::vector<Pair> pairs = NearestPairs(threshold.value, 200);
  ASSERT_GE(pairs.size(), 100U);
  int reaching = 0;
  for (const Pair& pair : pairs) {
    const std::optional<bool> reaches = ExactlyReaches(pair.first, pair.second, threshold.exact);
    ASSERT_TRUE(reaches.has_value());
    reaching += *reaches ? 1 : 0;
    const WcagContrast contrast = ContrastBetween(pair.first, pair.second);
    SCOPED_TRACE(::testing::Message() << std::hex << pair.first << " against " << pair.second
                                      << std::dec << ", ratio " << contrast.ratio);
    EXPECT_EQ(contrast.ratio >= threshold.value, *reaches);
    EXPECT_EQ(contrast.tenths >= static_cast<int>(threshold.value * 10), *reaches);
    if (*reaches) {
      EXPECT_GE(contrast.normalText, threshold.normalText);
      EXPECT_GE(contrast.largeText, threshold.largeText);
    } else {
      EXPECT_TRUE(contrast.normalText < threshold.normalText ||
                  contrast.largeText < threshold.largeText);
    }
    // The same either way round.
    EXPECT_EQ(ContrastBetween(pair.second, pair.first).ratio, contrast.ratio);
  }
  // Both sides of the threshold were looked at.
  EXPECT_GT(reaching, 0);
  EXPECT_LT(reaching, static_cast<int>(pairs.size()));
}

INSTANTIATE_TEST_SUITE_P(Wcag, ThresholdTest, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(ThresholdAt(info.param).name);
                         });

struct KnownPair {
  TColor first;
  TColor second;
  int tenths;
  WcagLevel normalText;
  WcagLevel largeText;
};

// The ends of the scale, and the pairs that checkers commonly quote, their
// tenths checked by the exact model too.
TEST(WcagContrastTest, KnownPairs) {
  const KnownPair pairs[] = {
      {clBlack, clWhite, 210, WcagLevel::AAA, WcagLevel::AAA},
      {clWhite, clWhite, 10, WcagLevel::Fails, WcagLevel::Fails},
      {MakeColour(0x12, 0x34, 0x56), MakeColour(0x12, 0x34, 0x56), 10, WcagLevel::Fails,
       WcagLevel::Fails},
      // #777777 on white: 4.48, famously just short of AA.
      {MakeColour(0x77, 0x77, 0x77), clWhite, 44, WcagLevel::Fails, WcagLevel::AA},
      // #767676 on white: 4.54, the lightest grey that passes.
      {MakeColour(0x76, 0x76, 0x76), clWhite, 45, WcagLevel::AA, WcagLevel::AAA},
      // Pure red on white: 3.99.
      {MakeColour(255, 0, 0), clWhite, 39, WcagLevel::Fails, WcagLevel::AA},
      // Pure blue on black: 2.44.
      {MakeColour(0, 0, 255), clBlack, 24, WcagLevel::Fails, WcagLevel::Fails},
  };
  for (const KnownPair& pair : pairs) {
    SCOPED_TRACE(::testing::Message() << std::hex << pair.first << " against " << pair.second);
    const WcagContrast contrast = ContrastBetween(pair.first, pair.second);
    EXPECT_EQ(contrast.tenths, pair.tenths);
    EXPECT_EQ(contrast.normalText, pair.normalText);
    EXPECT_EQ(contrast.largeText, pair.largeText);
    EXPECT_EQ(ExactlyReaches(pair.first, pair.second, mpq_class(pair.tenths, 10)), true);
    EXPECT_EQ(ExactlyReaches(pair.first, pair.second, mpq_class(pair.tenths + 1, 10)), false);
  }
}

TEST(WcagContrastTest, TopByteIsIgnored) {
  EXPECT_EQ(RelativeLuminance(0xFF000000U | clWhite), RelativeLuminance(clWhite));
  EXPECT_EQ(RelativeLuminance(clWhite), 1.0);
  EXPECT_EQ(RelativeLuminance(clBlack), 0.0);
}

}  // namespace
}  // namespace huepick
