// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ExactModel.h"
#include "FakePlatform.h"
#include "ScopedLastHueY.h"
#include "core/HueRowColour.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::FakePlatform;
using testing::ModelHueRow;

// Checks the colours of the hue bar in two stages: first the pure function that maps a row and a
// bar height to a colour, then the painting of those colours into the bar's picture. The first
// stage compares HueRowColour with hand-listed rows and, row by row, with the independent
// ModelHueRow. The second stage sets a control size on the fake platform, calls DrawHueImg and
// reads pixels back from the picture. That picture outlives each painting, so the tests that paint
// twice depend on what the first call left behind.
struct KnownRow {
  int height;
  int row;
  int red, green, blue;

  // GoogleTest prints a failing parameter through this operator; without it the report would show
  // the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const KnownRow& known) {
    return out << "row " << known.row << " of " << known.height;
  }
};

class HueBarKnownRowTest : public ::testing::TestWithParam<KnownRow> {};

// Gives names such as Row14Of256. GoogleTest accepts only letters, digits and underscores here,
// and a name must not repeat within one instantiation.
std::string KnownRowName(const ::testing::TestParamInfo<KnownRow>& info) {
  return "Row" + std::to_string(info.param.row) + "Of" + std::to_string(info.param.height);
}

TEST_P(HueBarKnownRowTest, RowHasItsColour) {
  const KnownRow& known = GetParam();
  EXPECT_EQ(HueRowColour(known.row, known.height), MakeColour(known.red, known.green, known.blue))
      << "row " << known.row << " of " << known.height;
}

// Rows 1, 2 and 142 also change under an exact quotient, a double t or a single-precision
// blend, as does the row of LooserRulesDiffer.
INSTANTIATE_TEST_SUITE_P(
    StoredHeight, HueBarKnownRowTest,
    ::testing::Values(KnownRow{256, 0, 255, 0, 0}, KnownRow{256, 1, 255, 0, 6},
                      KnownRow{256, 2, 255, 0, 12}, KnownRow{256, 14, 255, 0, 85},
                      KnownRow{256, 42, 255, 0, 255}, KnownRow{256, 43, 249, 0, 255},
                      KnownRow{256, 85, 0, 0, 255}, KnownRow{256, 86, 0, 5, 255},
                      KnownRow{256, 127, 0, 249, 255}, KnownRow{256, 128, 0, 255, 255},
                      KnownRow{256, 142, 0, 255, 169}, KnownRow{256, 156, 0, 255, 84},
                      KnownRow{256, 170, 0, 255, 0}, KnownRow{256, 171, 5, 255, 0},
                      KnownRow{256, 213, 255, 255, 0}, KnownRow{256, 255, 255, 5, 0}),
    KnownRowName);

// A row whose value changes under an exact quotient, a double t or a single-precision blend.
INSTANTIATE_TEST_SUITE_P(LooserRulesDiffer, HueBarKnownRowTest,
                         ::testing::Values(KnownRow{13, 11, 255, 169, 0}), KnownRowName);

// These values fit stops at the rows 95 * k / 6 rounded down: 0, 15, 31, 47, 63 and 79. Segments
// are therefore 15 or 16 rows long, and channels are truncated: row 87 is 8/16 of the way from 79
// to 95, where 127.5 gives 127, and row 94 leaves 255 / 16 = 15.9, which gives 15.
INSTANTIATE_TEST_SUITE_P(
    MinimumWindowHeight, HueBarKnownRowTest,
    ::testing::Values(KnownRow{95, 5, 255, 0, 85}, KnownRow{95, 15, 255, 0, 255},
                      KnownRow{95, 16, 239, 0, 255}, KnownRow{95, 31, 0, 0, 255},
                      KnownRow{95, 47, 0, 255, 255}, KnownRow{95, 63, 0, 255, 0},
                      KnownRow{95, 79, 255, 255, 0}, KnownRow{95, 87, 255, 127, 0},
                      KnownRow{95, 94, 255, 15, 0}),
    KnownRowName);

// Six rows are the six stops; ExtremeSizeTest has the bars under six rows.
INSTANTIATE_TEST_SUITE_P(OneRowPerSegment, HueBarKnownRowTest,
                         ::testing::Values(KnownRow{6, 0, 255, 0, 0}, KnownRow{6, 1, 255, 0, 255},
                                           KnownRow{6, 2, 0, 0, 255}, KnownRow{6, 3, 0, 255, 255},
                                           KnownRow{6, 4, 0, 255, 0}, KnownRow{6, 5, 255, 255, 0}),
                         KnownRowName);

// The first segment spans 15 steps and 255 / 15 is exactly 17, so no rounding is involved and row
// 15 lands on full blue.
TEST(HueBarTest, SegmentZeroOfA95RowBarStepsBy17) {
  for (int y = 0; y <= 15; ++y) {
    EXPECT_EQ(HueRowColour(y, 95), MakeColour(255, 0, 17 * y)) << "row " << y;
  }
}

TEST(HueBarTest, EveryRowMatchesTheExactModel) {
  // A failed ASSERT returns only from the function it stands in. Inside this lambda it ends the
  // current height at its first wrong row, and the loops below go on to the next height.
  auto check = [](int height) {
    for (int y = 0; y < height; ++y) {
      ASSERT_EQ(HueRowColour(y, height), ModelHueRow(y, height)) << "row " << y << " of " << height;
    }
  };
  for (int height = 6; height <= 2200; ++height) {
    check(height);
  }
  for (const int height : {4095, 4096, 8191, 16383, 32767}) {
    check(height);
  }
}

// Between two neighbouring stops a single channel moves while the other two stay at 0 and 255. The
// checks ask for at least one of each, not exactly one, because a stop may have two: (255, 0, 0)
// has two empty channels and (255, 0, 255) has two full ones.
TEST(HueBarTest, EveryRowHasOneChannelFullAndOneEmpty) {
  for (int height = 6; height <= 700; ++height) {
    for (int y = 0; y < height; ++y) {
      const TColor colour = HueRowColour(y, height);
      const int channels[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
      int full = 0;
      int empty = 0;
      for (const int ch : channels) {
        full += ch == 255 ? 1 : 0;
        empty += ch == 0 ? 1 : 0;
      }
      ASSERT_GE(full, 1) << "row " << y << " of " << height;
      ASSERT_GE(empty, 1) << "row " << y << " of " << height;
    }
  }
}

class DrawHueImgTest : public ::testing::Test {
 protected:
  // No start-up handler is called in this fixture, so it sets the 32-bit format that
  // PickerEventsTest expects to find after start-up.
  void SetUp() override { platform.huePicture.SetPixelFormat(pf32bit); }

  // Sets the control's size before drawing, as DrawHueImg takes no size of its own. The picture is
  // not reset in between, so a second call paints over the first.
  void Paint(int width, int height) {
    platform.hueImgSize = {width, height};
    main.DrawHueImg();
  }

  // Member order matters: this is constructed before platform and main and destroyed after them,
  // and main must not outlive the platform it is built on.
  testing::ScopedLastHueY lastHueY;
  FakePlatform platform;
  TMain main{platform};
};

TEST_F(DrawHueImgTest, PaintsEveryColumnOfEveryRowInTheRowColour) {
  Paint(41, 256);
  ASSERT_EQ(platform.huePicture.Width(), 41);
  ASSERT_EQ(platform.huePicture.Height(), 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 41; ++x) {
      ASSERT_EQ(platform.huePicture.Pixel(x, y), ModelHueRow(y, 256)) << x << "," << y;
    }
  }
}

TEST_F(DrawHueImgTest, ShorterBarKeepsTheLargerPictureAndItsLowerRows) {
  Paint(41, 256);
  Paint(41, 95);
  EXPECT_EQ(platform.huePicture.Width(), 41);
  EXPECT_EQ(platform.huePicture.Height(), 256);
  EXPECT_EQ(platform.huePicture.Pixel(0, 94), ModelHueRow(94, 95));
  // Rows 95 to 255 lie below the second bar, so they still show the colours of the 256-row bar.
  for (int y = 95; y < 256; ++y) {
    ASSERT_EQ(platform.huePicture.Pixel(40, y), ModelHueRow(y, 256)) << "row " << y;
  }
}

TEST_F(DrawHueImgTest, WiderButShorterPictureGetsOnlyItsHeightRaised) {
  Paint(60, 100);
  Paint(41, 300);
  EXPECT_EQ(platform.huePicture.Width(), 60);
  EXPECT_EQ(platform.huePicture.Height(), 300);
  // Columns beyond the bar keep what the wider painting left.
  EXPECT_EQ(platform.huePicture.Pixel(59, 50), ModelHueRow(50, 100));
  // Column 40 is the last one inside the narrower bar, so here the new height decides the colour.
  EXPECT_EQ(platform.huePicture.Pixel(40, 50), ModelHueRow(50, 300));
}

TEST_F(DrawHueImgTest, NoRowsWidensButLeavesTheHeight) {
  Paint(41, 0);
  EXPECT_EQ(platform.huePicture.Width(), 41);
  EXPECT_EQ(platform.huePicture.Height(), 0);
}

TEST_F(DrawHueImgTest, GrowthFailurePaintsNoRow) {
  Paint(41, 100);
  // Allows 6150 pixels: enough for the 4100 already held, too few for the 41 * 200 = 8200 that the
  // next painting needs.
  platform.huePicture.SetMaxPixels(41 * 150);
  platform.hueImgSize = {41, 200};
  EXPECT_THROW(main.DrawHueImg(), std::length_error);
  EXPECT_EQ(platform.huePicture.Height(), 100);
  // Row 50 tells the two heights apart: it is the cyan stop of a 100-row bar, but lies between
  // magenta and blue in a 200-row one. A row painted before the failure would show.
  EXPECT_EQ(platform.huePicture.Pixel(0, 50), ModelHueRow(50, 100));
}

TEST_F(DrawHueImgTest, TellsTheControlItsPictureChanged) {
  int changes = 0;
  platform.huePicture.SetOnChange([&changes] { ++changes; });
  Paint(41, 256);
  // Only that some notification arrives matters here; how many one painting sends is left open.
  EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace huepick
