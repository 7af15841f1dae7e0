// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "CreatedPicker.h"
#include "ExactModel.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::ModelHueRow;
using testing::ModelSquarePixel;

using PickerEventsTest = testing::CreatedPicker;

// Drives the picker's mouse and resize handlers on a created picker and checks what they leave in
// the pictures, the swatches and the global LastHueY. A press or left drag on the bar selects a
// row, renders the square for that row's colour and then remembers the row. A press or drag on the
// square reads the pixel under the mouse into the foreground or background swatch. Resizing
// selects the remembered row again, so LastHueY links the bar events to the resize tests. Render
// counts are compared as well as colours, since a repeated render would leave the same picture.
TEST_F(PickerEventsTest, StartUpShowsTheSquareForTheTopRow) {
  EXPECT_TRUE(platform.doubleBuffered);
  EXPECT_EQ(platform.huePicture.PixelFormat(), pf32bit);
  EXPECT_EQ(platform.colPicture.PixelFormat(), pf32bit);
  EXPECT_EQ(LastHueY, 0);
  // Start-up already renders twice, so the later tests take a count first and compare differences,
  // not totals.
  EXPECT_EQ(Renders(), 2);
  EXPECT_NE(platform.label2Caption, "Label2");
  EXPECT_EQ(platform.fgColour, clWhite);
  EXPECT_EQ(platform.bgColour, clBlack);
  ExpectSquareFor(MakeColour(255, 0, 0));
}

// One press on the 41 by 256 bar. The button field is the one that changed, while shift also lists
// the buttons and keys held at that moment; selects tells whether a render must follow.
struct HuePress {
  const char* name;
  TMouseButton button;
  TShiftState shift;
  int x, y;
  bool selects;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HuePressTest : public PickerEventsTest, public ::testing::WithParamInterface<HuePress> {};

TEST_P(HuePressTest, SelectsOnlyLeftPressesInsideTheBar) {
  const HuePress& press = GetParam();
  // A marker row that no press in the table uses, so a rejected press is seen to leave it alone.
  LastHueY = 7;
  const int before = Renders();
  main.HueImgMouseDown(&main, press.button, press.shift, press.x, press.y);
  if (press.selects) {
    EXPECT_EQ(Renders(), before + 1);
    EXPECT_EQ(LastHueY, press.y);
    ExpectSquareFor(ModelHueRow(press.y, 256));
  } else {
    EXPECT_EQ(Renders(), before);
    EXPECT_EQ(LastHueY, 7);
  }
}

// Both ranges are half open: (40, 255) is the last pixel that selects, while x = 41 and y = 256 do
// not. Modifiers, a held right button and a double click do not stop a left press from selecting.
INSTANTIATE_TEST_SUITE_P(
    Presses, HuePressTest,
    ::testing::Values(HuePress{"Inside", mbLeft, {ssLeft}, 10, 100, true},
                      HuePress{"LastPixel", mbLeft, {ssLeft}, 40, 255, true},
                      HuePress{"XAtWidth", mbLeft, {ssLeft}, 41, 100, false},
                      HuePress{"YAtHeight", mbLeft, {ssLeft}, 10, 256, false},
                      HuePress{"XNegative", mbLeft, {ssLeft}, -1, 100, false},
                      HuePress{"YNegative", mbLeft, {ssLeft}, 10, -1, false},
                      HuePress{"Right", mbRight, {ssRight}, 10, 100, false},
                      HuePress{"Middle", mbMiddle, {ssMiddle}, 10, 100, false},
                      HuePress{
                          "WithModifiers", mbLeft, {ssLeft, ssShift, ssCtrl, ssAlt}, 5, 142, true},
                      HuePress{"WhileRightHeld", mbLeft, {ssLeft, ssRight}, 5, 30, true},
                      HuePress{"DoubleClick", mbLeft, {ssLeft, ssDouble}, 5, 60, true}),
    [](const ::testing::TestParamInfo<HuePress>& info) { return info.param.name; });

// A move carries no button of its own, so only ssLeft in the shift state can make it select.
TEST_F(PickerEventsTest, MovesWithoutTheLeftButtonSelectNothing) {
  LastHueY = 3;
  const int before = Renders();
  main.HueImgMouseMove(&main, {}, 10, 100);
  main.HueImgMouseMove(&main, {ssRight}, 10, 100);
  main.HueImgMouseMove(&main, {ssMiddle, ssShift}, 10, 100);
  EXPECT_EQ(Renders(), before);
  EXPECT_EQ(LastHueY, 3);
}

TEST_F(PickerEventsTest, DragThatLeavesTheBarKeepsTheLastRowInside) {
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 20, 50);
  main.HueImgMouseMove(&main, {ssLeft}, 20, 90);
  const int rendersInside = Renders();
  // These three moves leave the bar to the right, below and past the top left corner. Each is
  // ignored, not clamped to the nearest row, so row 90 stays selected.
  main.HueImgMouseMove(&main, {ssLeft}, 60, 120);
  main.HueImgMouseMove(&main, {ssLeft}, 20, 300);
  main.HueImgMouseMove(&main, {ssLeft}, -5, -5);
  EXPECT_EQ(Renders(), rendersInside);
  EXPECT_EQ(LastHueY, 90);
  ExpectSquareFor(ModelHueRow(90, 256));

  // Coming back inside with the button still held selects again without a new press.
  main.HueImgMouseMove(&main, {ssLeft}, 20, 200);
  EXPECT_EQ(LastHueY, 200);
  ExpectSquareFor(ModelHueRow(200, 256));
}

// The 40 moves from x = 1 to 40 all name the row already selected, and each still renders: there
// is no shortcut for an unchanged row.
TEST_F(PickerEventsTest, HorizontalDragAlongOneRowRendersEveryMove) {
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 10);
  const int before = Renders();
  for (int x = 1; x < 41; ++x) {
    main.HueImgMouseMove(&main, {ssLeft}, x, 10);
  }
  EXPECT_EQ(Renders(), before + 40);
}

// The row number is what is kept. Row 128 is cyan in a 256-row bar, but in a 512-row bar it lies
// between the stops at 85 and 170, which gives (126, 0, 255).
TEST_F(PickerEventsTest, ResizeKeepsTheRowNotTheColour) {
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 128);
  Resize(512, 256, 512);
  EXPECT_EQ(LastHueY, 128);
  ExpectSquareFor(ModelHueRow(128, 512));
  EXPECT_EQ(platform.huePicture.Pixel(0, 511), ModelHueRow(511, 512));
}

TEST_F(PickerEventsTest, ResizeBelowTheRowLeavesTheSquareUntilTheBarIsTallEnough) {
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 250);
  platform.ticks = {100, 100};
  const std::string caption = platform.label2Caption;
  const int before = Renders();

  // Resize takes the bar's height, then the square's width and height. Row 250 does not exist in a
  // 200-row bar, so the selection is rejected like a press outside: the square keeps its old
  // picture while the bar is repainted.
  Resize(200, 300, 200);
  EXPECT_EQ(Renders(), before);
  EXPECT_EQ(LastHueY, 250);
  EXPECT_EQ(platform.label2Caption, caption);
  EXPECT_EQ(platform.colPicture.Width(), 256);
  EXPECT_EQ(platform.huePicture.Pixel(0, 199), ModelHueRow(199, 200));
  ExpectSquareFor(ModelHueRow(250, 256), {256, 256});

  // A bar of 250 rows ends at row 249, so the remembered row is still one too low; 251 is the
  // first height that holds it.
  Resize(250, 256, 250);
  EXPECT_EQ(Renders(), before);

  Resize(251, 256, 251);
  EXPECT_EQ(Renders(), before + 1);
  EXPECT_EQ(LastHueY, 250);
  ExpectSquareFor(ModelHueRow(250, 251));
}

TEST_F(PickerEventsTest, FailedRenderKeepsTheRow) {
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 60);
  // The limit equals the picture's present size, so growing to 400 by 400 must fail.
  platform.colPicture.SetMaxPixels(256 * 256);
  platform.colImgSize = {400, 400};
  EXPECT_THROW(main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 70), std::length_error);
  // The row is stored only once the render has succeeded. Storing it earlier would leave LastHueY
  // at 70 with no square rendered for it.
  EXPECT_EQ(LastHueY, 60);
}

// One press on the square, with the swatch it must set; the middle button sets neither.
struct SwatchPress {
  const char* name;
  TMouseButton button;
  TShiftState shift;
  bool setsForeground;
  bool setsBackground;
};

class SwatchPressTest : public PickerEventsTest,
                        public ::testing::WithParamInterface<SwatchPress> {};

TEST_P(SwatchPressTest, TheButtonJustPressedDecides) {
  const SwatchPress& press = GetParam();
  main.ColImgMouseDown(&main, press.button, press.shift, 200, 30);
  const TColor picked = ModelSquarePixel(MakeColour(255, 0, 0), 200, 256, 30, 256);
  EXPECT_EQ(platform.fgColour, press.setsForeground ? picked : clWhite);
  EXPECT_EQ(platform.bgColour, press.setsBackground ? picked : clBlack);
  // Counting the writes also catches a swatch that was set to the colour it already had, which the
  // two comparisons above would miss.
  EXPECT_EQ(platform.fgColourSets + platform.bgColourSets,
            (press.setsForeground ? 1 : 0) + (press.setsBackground ? 1 : 0));
}

// The last two cases hold both buttons and differ only in the one just pressed, which shows that
// the shift state does not choose the swatch.
INSTANTIATE_TEST_SUITE_P(
    Presses, SwatchPressTest,
    ::testing::Values(
        SwatchPress{"Left", mbLeft, {ssLeft}, true, false},
        SwatchPress{"Right", mbRight, {ssRight}, false, true},
        SwatchPress{"Middle", mbMiddle, {ssMiddle}, false, false},
        SwatchPress{"LeftWithModifiers", mbLeft, {ssLeft, ssShift, ssCtrl, ssAlt}, true, false},
        SwatchPress{"RightWithShift", mbRight, {ssRight, ssShift}, false, true},
        SwatchPress{"LeftWhileRightHeld", mbLeft, {ssLeft, ssRight}, true, false},
        SwatchPress{"RightWhileLeftHeld", mbRight, {ssLeft, ssRight}, false, true}),
    [](const ::testing::TestParamInfo<SwatchPress>& info) { return info.param.name; });

TEST_F(PickerEventsTest, SwatchMovesFollowTheHeldButtons) {
  const auto pixel = [](int c, int r) {
    return ModelSquarePixel(MakeColour(255, 0, 0), c, 256, r, 256);
  };
  main.ColImgMouseMove(&main, {}, 10, 10);
  main.ColImgMouseMove(&main, {ssMiddle}, 10, 10);
  EXPECT_EQ(platform.fgColourSets + platform.bgColourSets, 0);

  // With both buttons held, a move counts as a left drag and leaves the background alone, unlike a
  // press, where the button itself decides.
  main.ColImgMouseMove(&main, {ssLeft, ssRight}, 10, 20);
  EXPECT_EQ(platform.fgColour, pixel(10, 20));
  EXPECT_EQ(platform.bgColourSets, 0);

  main.ColImgMouseMove(&main, {ssRight}, 30, 40);
  EXPECT_EQ(platform.bgColour, pixel(30, 40));
}

TEST_F(PickerEventsTest, LeftDragThatLeavesTheSquareKeepsTheLastColourInside) {
  main.ColImgMouseDown(&main, mbLeft, {ssLeft}, 100, 100);
  main.ColImgMouseMove(&main, {ssLeft}, 255, 255);
  const TColor inside = platform.fgColour;
  // The first four points are one pixel past each edge of the 256 by 256 square; the last is far
  // outside on both axes.
  for (const auto& [x, y] : {std::pair{256, 100}, std::pair{100, 256}, std::pair{-1, 0},
                             std::pair{0, -1}, std::pair{5000, -5000}}) {
    main.ColImgMouseMove(&main, {ssLeft}, x, y);
  }
  EXPECT_EQ(platform.fgColour, inside);
  EXPECT_EQ(inside, clBlack);
}

TEST_F(PickerEventsTest, StripThePictureDoesNotCoverGivesTheInvalidColour) {
  // GIVEN a rejected re-selection that left the square's picture 256 wide
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 250);
  // The bar no longer holds row 250, so the square is not rendered again: its picture stays 256
  // wide under a control that is now 300 by 200.
  Resize(200, 300, 200);
  // WHEN a press lands right of the picture but inside the wider control
  main.ColImgMouseDown(&main, mbLeft, {ssLeft}, 280, 10);
  main.ColImgMouseDown(&main, mbRight, {ssRight}, 299, 199);
  // THEN the swatches take the read's invalid colour, untouched
  EXPECT_EQ(platform.fgColour, clInvalidColour);
  EXPECT_EQ(platform.bgColour, clInvalidColour);
}

}  // namespace
}  // namespace huepick
