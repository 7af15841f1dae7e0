// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The painters at the edges of what a window can ask for: bars under six
// rows, sides of 32767 pixels, and sizes past the largest picture. Under
// `make sanitize` these also prove the arithmetic free of overflow.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ExactModel.h"
#include "FakePlatform.h"
#include "ScopedLastHueY.h"
#include "SquareSamples.h"
#include "core/HueRowColour.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::FakePlatform;
using testing::ModelHueRow;
using testing::ModelSquarePixel;

constexpr TColor kRed = MakeColour(255, 0, 0);
constexpr TColor kBlue = MakeColour(0, 0, 255);
constexpr TColor kCyan = MakeColour(0, 255, 255);
constexpr TColor kGreen = MakeColour(0, 255, 0);
constexpr TColor kYellow = MakeColour(255, 255, 0);

// A bar under six rows has segments without rows between their ends; each
// row shows exactly the stop it falls on.
struct ShortBar {
  int height;
  std::vector<TColor> rows;
};

class ShortBarTest : public ::testing::TestWithParam<ShortBar> {};

TEST_P(ShortBarTest, EveryRowIsTheStopItFallsOn) {
  const ShortBar& bar = GetParam();
  for (int y = 0; y < bar.height; ++y) {
    EXPECT_EQ(HueRowColour(y, bar.height), bar.rows[static_cast<std::size_t>(y)])
        << "row " << y << " of " << bar.height;
  }
}

TEST_P(ShortBarTest, PaintsTheWidestBarRowByRow) {
  const ShortBar& bar = GetParam();
  FakePlatform platform;
  TMain main{platform};
  platform.huePicture.SetPixelFormat(pf32bit);
  platform.hueImgSize = {32767, bar.height};
  main.DrawHueImg();
  for (int y = 0; y < bar.height; ++y) {
    for (const int x : {0, 1, 16383, 32766}) {
      EXPECT_EQ(platform.huePicture.Pixel(x, y), bar.rows[static_cast<std::size_t>(y)])
          << "(" << x << ", " << y << ") of " << bar.height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HeightsOneToFive, ShortBarTest,
                         ::testing::Values(ShortBar{1, {kRed}}, ShortBar{2, {kRed, kCyan}},
                                           ShortBar{3, {kRed, kBlue, kGreen}},
                                           ShortBar{4, {kRed, kBlue, kCyan, kYellow}},
                                           ShortBar{5, {kRed, kBlue, kCyan, kGreen, kYellow}}),
                         [](const ::testing::TestParamInfo<ShortBar>& info) {
                           return "Height" + std::to_string(info.param.height);
                         });

// Heights no picture reaches still give the exact row colours: the segment
// arithmetic never overflows 32 bits.
class TallBarTest : public ::testing::TestWithParam<int> {};

TEST_P(TallBarTest, RowsAroundEverySegmentEndMatchTheModel) {
  const int height = GetParam();
  std::vector<int> rows = {0, 1, 2, height - 2, height - 1};
  for (std::int64_t k = 1; k < 6; ++k) {
    const auto end = static_cast<int>(k * height / 6);
    rows.insert(rows.end(), {end - 2, end - 1, end, end + 1, end + 2});
  }
  for (const int y : rows) {
    EXPECT_EQ(HueRowColour(y, height), ModelHueRow(y, height)) << "row " << y << " of " << height;
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, TallBarTest,
                         ::testing::Values(32767, 32768, 65535, 16777215, 25000000, 1 << 30,
                                           INT_MAX - 1, INT_MAX),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Height" + std::to_string(info.param);
                         });

struct Side {
  int width;
  int height;
};

std::string SideName(const ::testing::TestParamInfo<Side>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The bar and the square at the largest side a picture has, against the exact
// model along every edge and through the middle.
class LongSideFixture : public ::testing::TestWithParam<Side> {
 protected:
  void SetUp() override {
    platform.huePicture.SetPixelFormat(pf32bit);
    platform.colPicture.SetPixelFormat(pf32bit);
  }

  template <typename Expected>
  static void ExpectEdges(const PictureSurface& picture, Side side, Expected expected) {
    std::vector<std::pair<int, int>> positions;
    for (int x = 0; x < side.width; ++x) {
      positions.insert(positions.end(), {{x, 0}, {x, side.height / 2}, {x, side.height - 1}});
    }
    for (int y = 0; y < side.height; ++y) {
      positions.insert(positions.end(), {{0, y}, {side.width / 2, y}, {side.width - 1, y}});
    }
    for (const auto& [x, y] : positions) {
      ASSERT_EQ(picture.Pixel(x, y), expected(x, y)) << "(" << x << ", " << y << ")";
    }
  }

  testing::ScopedLastHueY lastHueY;
  FakePlatform platform;
  TMain main{platform};
};

class LongBarTest : public LongSideFixture {};

TEST_P(LongBarTest, MatchesTheModel) {
  const Side side = GetParam();
  platform.hueImgSize = {side.width, side.height};
  main.DrawHueImg();
  ExpectEdges(platform.huePicture, side, [&](int, int y) { return ModelHueRow(y, side.height); });
}

INSTANTIATE_TEST_SUITE_P(LargestSide, LongBarTest,
                         ::testing::Values(Side{1, 32767}, Side{2, 32767}, Side{41, 32767},
                                           Side{32767, 6}, Side{32767, 7}),
                         SideName);

class LongSquareTest : public LongSideFixture {};

TEST_P(LongSquareTest, MatchesTheModel) {
  const Side side = GetParam();
  platform.colImgSize = {side.width, side.height};
  for (const TColor hue : {kRed, MakeColour(110, 0, 0), MakeColour(1, 128, 254), clInvalidColour}) {
    main.DrawColImg(hue);
    ExpectEdges(platform.colPicture, side,
                [&](int x, int y) { return ModelSquarePixel(hue, x, side.width, y, side.height); });
  }
}

INSTANTIATE_TEST_SUITE_P(LargestSide, LongSquareTest,
                         ::testing::Values(Side{32767, 1}, Side{1, 32767}, Side{32767, 2},
                                           Side{2, 32767}, Side{32767, 5}, Side{41, 32767}),
                         SideName);

// A window larger than any picture can be: the growth fails with an error for
// the window's report, and everything shown before stays as it was.
class PastTheLargestPictureTest : public ::testing::TestWithParam<Side> {
 protected:
  void SetUp() override {
    main.FormCreate(&main);
    main.FormResize(&main);
    main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 100);
  }

  void ExpectSquareFor(TColor hue, Side side) {
    testing::ExpectSquareSamples(platform.colPicture, hue, side.width, side.height);
  }

  testing::ScopedLastHueY lastHueY;
  FakePlatform platform;
  TMain main{platform};
};

TEST_P(PastTheLargestPictureTest, SquareFailsAndKeepsWhatWasShown) {
  const Side side = GetParam();
  const std::string caption = platform.label2Caption;
  const int repaints = platform.colImgRepaints;
  platform.colImgSize = {side.width, side.height};
  EXPECT_THROW(main.FormResize(&main), std::length_error);
  EXPECT_EQ(LastHueY, 100);
  EXPECT_EQ(platform.label2Caption, caption);
  EXPECT_EQ(platform.colImgRepaints, repaints);
  ExpectSquareFor(ModelHueRow(100, 256), {256, 256});

  platform.colImgSize = {256, 256};
  main.FormResize(&main);
  EXPECT_EQ(platform.colImgRepaints, repaints + 1);
  ExpectSquareFor(ModelHueRow(100, 256), {256, 256});
}

TEST_P(PastTheLargestPictureTest, BarFailsAndKeepsItsRows) {
  const Side side = GetParam();
  const int repaints = platform.colImgRepaints;
  platform.hueImgSize = {side.width, side.height};
  EXPECT_THROW(main.FormResize(&main), std::length_error);
  EXPECT_EQ(LastHueY, 100);
  EXPECT_EQ(platform.colImgRepaints, repaints);
  for (const int y : {0, 100, 255}) {
    EXPECT_EQ(platform.huePicture.Pixel(40, y), ModelHueRow(y, 256)) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PastTheLargestPictureTest,
                         ::testing::Values(Side{32768, 1}, Side{1, 32768}, Side{16385, 16384},
                                           Side{32767, 32767}, Side{16777215, 16777215},
                                           Side{INT_MAX, 256}, Side{41, INT_MAX}),
                         SideName);

}  // namespace
}  // namespace huepick
