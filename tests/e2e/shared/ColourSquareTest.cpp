// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using ColourSquareDragTest = StartedPickerTest;

struct SquarePress {
  const char* name;
  int hueRow;
  Button button;
  int c;
  int r;
};

class ColourSquarePressTest : public ColourSquareDragTest,
                              public ::testing::WithParamInterface<SquarePress> {};

TEST_P(ColourSquarePressTest, PressSetsTheSwatchOfItsButtonOnly) {
  const SquarePress press = GetParam();
  ASSERT_NO_FATAL_FAILURE(SelectRow(press.hueRow));
  Desktop().Click(OnSquare(press.c, press.r), press.button);
  const TColor picked = SquarePixel(RowHue(press.hueRow), press.c, press.r);
  EXPECT_TRUE(Shows({Foreground(press.button == Button::Left ? picked : clWhite),
                     Background(press.button == Button::Right ? picked : clBlack)}));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ColourSquarePressTest,
    ::testing::Values(SquarePress{"LeftTopRightCorner", 0, Button::Left, 255, 0},
                      SquarePress{"LeftMiddle", 142, Button::Left, 128, 128},
                      SquarePress{"LeftBottomRow", 99, Button::Left, 37, 255},
                      SquarePress{"RightTopLeftCorner", 60, Button::Right, 0, 0},
                      SquarePress{"RightInside", 142, Button::Right, 201, 13},
                      SquarePress{"RightBottomRightCorner", 230, Button::Right, 255, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourSquareDragTest, LeftDragFollowsThePointerAndKeepsTheLastColourInside) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(170));
  const TColor hue = RowHue(170);
  Desktop().MoveTo(OnSquare(10, 10));
  Desktop().Press(Button::Left);
  ASSERT_TRUE(Shows({Foreground(SquarePixel(hue, 10, 10))}));
  Desktop().MoveTo(OnSquare(100, 50));
  ASSERT_TRUE(Shows({Foreground(SquarePixel(hue, 100, 50))}));
  Desktop().MoveTo(OnSquare(200, 230));
  ASSERT_TRUE(Shows({Foreground(SquarePixel(hue, 200, 230))}));

  // Out of the square to the left, then below it, then over the hue bar.
  Desktop().MoveTo(OnSquare(-8, 120));
  Desktop().MoveTo(OnSquare(120, 262));
  Desktop().MoveTo(OnScreen(Layout().HueImg(), 20, 40));
  Desktop().Release(Button::Left);
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  ParkPointer();
  EXPECT_TRUE(Shows({Foreground(SquarePixel(hue, 200, 230))}));
  // The drag that ended over the bar selected no hue there.
  EXPECT_TRUE(Shows(Pictures(Layout(), hue)));
}

TEST_F(ColourSquareDragTest, QuickDragsEndOnTheLastPixelTheyReached) {
  const TColor red = RowHue(0);
  for (const Button button : {Button::Left, Button::Right}) {
    Desktop().MoveTo(OnSquare(0, 255));
    Desktop().Press(button);
    for (int step = 1; step <= 200; ++step) {
      Desktop().MoveTo(OnSquare(step, 255 - step));
    }
    Desktop().Release(button);
  }
  EXPECT_TRUE(
      Shows({Foreground(SquarePixel(red, 200, 55)), Background(SquarePixel(red, 200, 55))}));
}

TEST_F(ColourSquareDragTest, RightDragSetsTheBackgroundWhileOverTheSquare) {
  const TColor red = RowHue(0);
  Desktop().MoveTo(OnSquare(5, 5));
  Desktop().Press(Button::Right);
  ASSERT_TRUE(Shows({Background(SquarePixel(red, 5, 5))}));
  Desktop().MoveTo(OnSquare(150, 200));
  ASSERT_TRUE(Shows({Background(SquarePixel(red, 150, 200))}));
  Desktop().MoveTo(OnSquare(-8, 100));
  Desktop().MoveTo(OnSquare(60, 70));
  EXPECT_TRUE(Shows({Background(SquarePixel(red, 60, 70)), Foreground(clWhite)}));
  Desktop().Release(Button::Right);
}

TEST_F(ColourSquareDragTest, RightDragFromTheHueBarSetsTheBackgroundOverTheSquare) {
  // A right press captures nothing, so the moves reach whatever is under the pointer.
  ASSERT_NO_FATAL_FAILURE(SelectRow(100));
  const TColor hue = RowHue(100);
  Desktop().MoveTo(OnScreen(Layout().HueImg(), 20, 30));
  Desktop().Press(Button::Right);
  Desktop().MoveTo(OnSquare(240, 20));
  ASSERT_TRUE(Shows({Background(SquarePixel(hue, 240, 20))}));
  Desktop().MoveTo(OnSquare(120, 60));
  EXPECT_TRUE(Shows({Background(SquarePixel(hue, 120, 60)), Foreground(clWhite)}));
  Desktop().Release(Button::Right);
  EXPECT_TRUE(Shows(Pictures(Layout(), hue)));
}

TEST_F(ColourSquareDragTest, TheButtonJustPressedPicksTheSwatchAndLeftWinsInMoves) {
  const TColor red = RowHue(0);
  // Right first, then left on top of it.
  Desktop().MoveTo(OnSquare(30, 30));
  Desktop().Press(Button::Right);
  ASSERT_TRUE(Shows({Background(SquarePixel(red, 30, 30))}));
  Desktop().MoveTo(OnSquare(40, 45));
  ASSERT_TRUE(Shows({Background(SquarePixel(red, 40, 45))}));
  Desktop().Press(Button::Left);
  ASSERT_TRUE(Shows({Foreground(SquarePixel(red, 40, 45))}));
  Desktop().MoveTo(OnSquare(60, 70));
  ASSERT_TRUE(Shows({Foreground(SquarePixel(red, 60, 70)), Background(SquarePixel(red, 40, 45))}));
  Desktop().Release(Button::Left);
  Desktop().Release(Button::Right);

  // Left first, then right on top of it.
  Desktop().MoveTo(OnSquare(80, 90));
  Desktop().Press(Button::Left);
  ASSERT_TRUE(Shows({Foreground(SquarePixel(red, 80, 90))}));
  Desktop().MoveTo(OnSquare(100, 110));
  ASSERT_TRUE(Shows({Foreground(SquarePixel(red, 100, 110))}));
  Desktop().Press(Button::Right);
  ASSERT_TRUE(Shows({Background(SquarePixel(red, 100, 110))}));
  Desktop().MoveTo(OnSquare(130, 140));
  EXPECT_TRUE(
      Shows({Foreground(SquarePixel(red, 130, 140)), Background(SquarePixel(red, 100, 110))}));
  Desktop().Release(Button::Right);
  Desktop().Release(Button::Left);
}

TEST_F(ColourSquareDragTest, SecondPressOfADoubleClickPicksToo) {
  const TColor red = RowHue(0);
  Desktop().Click(OnSquare(40, 40), Button::Right);
  Desktop().Click(OnSquare(42, 41), Button::Right);
  EXPECT_TRUE(Shows({Background(SquarePixel(red, 42, 41))}));
}

TEST_F(ColourSquareDragTest, RightDragReachesTheSquareOnceTheLeftButtonLetsGo) {
  // GIVEN a left drag from the hue bar with the right button pressed as well,
  // WHEN the left button is released, THEN the capture ends and the moves of
  // the right-button drag reach the square under the pointer.
  Desktop().MoveTo(OnScreen(Layout().HueImg(), 20, 40));
  Desktop().Press(Button::Left);
  ASSERT_TRUE(Shows(Pictures(Layout(), RowHue(40))));
  Desktop().Press(Button::Right);
  Desktop().Release(Button::Left);
  Desktop().MoveTo(OnSquare(100, 100));
  EXPECT_TRUE(Shows({Background(SquarePixel(RowHue(40), 100, 100)), Foreground(clWhite)}));
  Desktop().Release(Button::Right);
}

TEST_F(ColourSquareDragTest, MiddlePressAndPlainMovesSetNoSwatch) {
  Desktop().Click(OnSquare(200, 20), Button::Middle);
  Desktop().MoveTo(OnSquare(100, 100));
  Desktop().MoveTo(OnSquare(30, 200));
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  EXPECT_TRUE(Shows({Foreground(clWhite)}));

  Desktop().Click(OnSquare(200, 20), Button::Middle);
  Desktop().MoveTo(OnSquare(90, 150));
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Left));
  // Still the grey ramp colour that settling the input left in the background swatch.
  const Rect square = Layout().ColImg();
  EXPECT_TRUE(Shows({Background(SquarePixel(clBlack, 0, square.height / 3))}));
}

}  // namespace
}  // namespace huepick::e2e
