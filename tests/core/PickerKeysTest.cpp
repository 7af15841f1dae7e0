// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "CreatedPicker.h"
#include "ExactModel.h"
#include "core/PickerKeys.h"

namespace huepick {
namespace {

using testing::ModelHueRow;
using testing::ModelSquarePixel;

// A created picker on a fake window of the stored sizes, driven by its keys.
class PickerKeysTest : public testing::CreatedPicker {
 protected:
  TObject hueImg;
  TObject colImg;
  // Declared last because it is built from the two objects above, and from main and platform,
  // which the base fixture has already constructed.
  PickerKeys keys{main, platform, hueImg, colImg};
};

// Halves round up, as 9.5 gives 10, while 25.4 gives 25. The result is never below 1, so a large
// step still moves on a tiny or empty control.
TEST(PickerKeysTenthTest, IsATenthRoundedAndNeverNothing) {
  EXPECT_EQ(PickerKeys::TenthOf(256), 26);
  EXPECT_EQ(PickerKeys::TenthOf(254), 25);
  EXPECT_EQ(PickerKeys::TenthOf(95), 10);
  EXPECT_EQ(PickerKeys::TenthOf(14), 1);
  EXPECT_EQ(PickerKeys::TenthOf(1), 1);
  EXPECT_EQ(PickerKeys::TenthOf(0), 1);
}

// A step of rows from the row from; a negative count goes up.
struct HueStep {
  const char* name;
  int from;
  int rows;
  int selected;  // the row selected after the step, or -1 for no render
};

class HueStepTest : public PickerKeysTest, public ::testing::WithParamInterface<HueStep> {};

TEST_P(HueStepTest, PressesTheRowItStepsTo) {
  const HueStep& step = GetParam();
  LastHueY = step.from;
  const int before = Renders();
  keys.StepHue(step.rows);
  // A step with nowhere to go must leave both the picture and the remembered row untouched, even
  // when that row lies outside the bar.
  if (step.selected < 0) {
    EXPECT_EQ(Renders(), before);
    EXPECT_EQ(LastHueY, step.from);
    return;
  }
  EXPECT_EQ(Renders(), before + 1);
  EXPECT_EQ(LastHueY, step.selected);
  ExpectSquareFor(ModelHueRow(step.selected, 256));
}

// Steps stop at the ends: 240 + 26 = 266 selects 255, and 20 - 26 = -6 selects 0. A remembered row
// below the bar depends on direction: up from 300 enters at row 255, while down selects nothing,
// as no row lies further that way.
INSTANTIATE_TEST_SUITE_P(
    Steps, HueStepTest,
    ::testing::Values(HueStep{"Down", 0, 1, 1}, HueStep{"Up", 100, -1, 99},
                      HueStep{"DownToTheLastRow", 254, 1, 255},
                      HueStep{"DownFromTheLastRow", 255, 1, -1},
                      HueStep{"UpToTheFirstRow", 1, -1, 0}, HueStep{"UpFromTheFirstRow", 0, -1, -1},
                      HueStep{"TenthDown", 100, 26, 126}, HueStep{"TenthUp", 100, -26, 74},
                      HueStep{"TenthDownStopsOnTheLastRow", 240, 26, 255},
                      HueStep{"TenthUpStopsOnTheFirstRow", 20, -26, 0},
                      HueStep{"TenthDownFromTheLastRow", 255, 26, -1},
                      HueStep{"TenthUpFromTheFirstRow", 0, -26, -1},
                      HueStep{"UpFromBelowTheBar", 300, -1, 255},
                      HueStep{"DownFromBelowTheBar", 300, 1, -1}),
    [](const ::testing::TestParamInfo<HueStep>& info) { return info.param.name; });

// Start-up leaves row 0 selected, so 255 single steps visit every other row, and one more changes
// nothing.
TEST_F(PickerKeysTest, EveryRowIsReachedOneStepAtATime) {
  for (int row = 1; row < 256; ++row) {
    keys.StepHue(1);
    ASSERT_EQ(LastHueY, row);
  }
  keys.StepHue(1);
  EXPECT_EQ(LastHueY, 255);
  ExpectSquareFor(ModelHueRow(255, 256));
}

TEST_F(PickerKeysTest, AHueStepOnAnEmptyBarSelectsNothing) {
  // A bar with no rows has no row to clamp to, so neither direction may render.
  Resize(0, 256, 256);
  const int before = Renders();
  keys.StepHue(1);
  keys.StepHue(-1);
  EXPECT_EQ(Renders(), before);
}

TEST_F(PickerKeysTest, PicksSetTheSwatchesToThePixelAtThePoint) {
  keys.StepHue(100);
  const TColor hue = ModelHueRow(LastHueY, 256);
  // The point starts at (0, 0), so this step puts it on (200, 30), and the next one on (199, 31).
  keys.StepPoint(200, 30);
  keys.PickAtPoint(mbLeft);
  EXPECT_EQ(platform.fgColour, ModelSquarePixel(hue, 200, 256, 30, 256));
  keys.StepPoint(-1, 1);
  keys.PickAtPoint(mbRight);
  EXPECT_EQ(platform.bgColour, ModelSquarePixel(hue, 199, 256, 31, 256));
  EXPECT_EQ(platform.fgColour, ModelSquarePixel(hue, 200, 256, 30, 256));
  keys.PickAtPoint(mbMiddle);
  // One write each shows that the middle button set nothing and that neither pick touched the
  // other swatch.
  EXPECT_EQ(platform.fgColourSets, 1);
  EXPECT_EQ(platform.bgColourSets, 1);
}

// Each axis is clamped by itself: x would reach 1000 and stops at 255, while y lands on 255
// exactly.
TEST_F(PickerKeysTest, ThePointStopsAtTheSquaresEdges) {
  keys.StepPoint(-5, -5);
  EXPECT_EQ(keys.Point().X(), 0);
  EXPECT_EQ(keys.Point().Y(), 0);
  keys.StepPoint(1000, 255);
  EXPECT_EQ(keys.Point().X(), 255);
  EXPECT_EQ(keys.Point().Y(), 255);
  keys.PickAtPoint(mbLeft);
  EXPECT_EQ(platform.fgColour, ModelSquarePixel(MakeColour(255, 0, 0), 255, 256, 255, 256));
}

TEST_F(PickerKeysTest, ThePointStaysOnASquareMadeSmaller) {
  keys.PlacePoint(250, 200);
  Resize(256, 100, 150);
  keys.KeepPointInside();
  EXPECT_EQ(keys.Point().X(), 99);
  EXPECT_EQ(keys.Point().Y(), 149);
  // Growing the square again does not bring the old point back: the step right starts from the
  // clamped x = 99 and gives 100.
  Resize(256, 256, 256);
  keys.StepPoint(1, 0);
  EXPECT_EQ(keys.Point().X(), 100);
  EXPECT_EQ(keys.Point().Y(), 149);
}

TEST_F(PickerKeysTest, APickAfterAResizeTakesThePixelOnTheSquareAsItIsNow) {
  keys.PlacePoint(250, 250);
  Resize(256, 120, 80);
  // KeepPointInside is not called here, so the pick itself has to bring (250, 250) onto the 120 by
  // 80 square, at (119, 79).
  keys.PickAtPoint(mbLeft);
  EXPECT_EQ(platform.fgColour, ModelSquarePixel(MakeColour(255, 0, 0), 119, 120, 79, 80));
}

// An empty square has no pixel to read, so no swatch is written at all, not even with the invalid
// colour.
TEST_F(PickerKeysTest, OnAnEmptySquareNothingIsPicked) {
  Resize(256, 0, 0);
  keys.StepPoint(3, 3);
  keys.PickAtPoint(mbLeft);
  keys.PickAtPoint(mbRight);
  EXPECT_EQ(platform.fgColourSets, 0);
  EXPECT_EQ(platform.bgColourSets, 0);
}

}  // namespace
}  // namespace huepick
