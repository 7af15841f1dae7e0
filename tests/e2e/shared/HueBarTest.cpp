// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ExactModel.h"
#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

using HueBarDragTest = StartedPickerTest;

struct BarPress {
  const char* name;
  int x;
  int y;
};

class HueBarPressTest : public HueBarDragTest, public ::testing::WithParamInterface<BarPress> {};

TEST_P(HueBarPressTest, LeftPressSelectsTheRowUnderThePointer) {
  const BarPress press = GetParam();
  Desktop().Click(OnBar(press.x, press.y), Button::Left);
  EXPECT_TRUE(ShowsRowSelected(press.y));
}

// Rows where the exact rounding of the blend shows, stops, and the corners.
INSTANTIATE_TEST_SUITE_P(
    Rows, HueBarPressTest,
    ::testing::Values(BarPress{"SecondRow", 20, 1}, BarPress{"ThirdRowFirstColumn", 0, 2},
                      BarPress{"MagentaStop", 17, 42}, BarPress{"AfterMagenta", 40, 43},
                      BarPress{"CyanSegment", 20, 142}, BarPress{"YellowStop", 33, 213},
                      BarPress{"LastRowLastColumn", 40, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HueBarDragTest, LeftDragSelectsWhileOverTheBarAndKeepsTheLastRowInside) {
  Desktop().MoveTo(OnBar(20, 50));
  Desktop().Press(Button::Left);
  ASSERT_TRUE(ShowsRowSelected(50));
  Desktop().MoveTo(OnBar(25, 80));
  ASSERT_TRUE(ShowsRowSelected(80));

  // GIVEN the drag held on the bar, WHEN it crosses the colour square and
  // leaves the window, THEN neither the hue nor the foreground swatch changes.
  const Rect bar = Layout().HueImg();
  Desktop().MoveTo(OnBar(-30, 200));
  Desktop().MoveTo(OnBar(bar.width + 40, 230));
  Desktop().Release(Button::Left);
  // Released, the pointer selects nothing over the bar.
  Desktop().MoveTo(OnBar(20, 10));
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  ParkPointer();
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), ModelHueRow(80, bar.height));
  pictures.push_back(Foreground(clWhite));
  EXPECT_TRUE(Shows(pictures));
}

TEST_F(HueBarDragTest, LeftDragResumesSelectingWhenItComesBackOverTheBar) {
  Desktop().MoveTo(OnBar(20, 30));
  Desktop().Press(Button::Left);
  ASSERT_TRUE(ShowsRowSelected(30));
  Desktop().MoveTo(OnBar(-30, 60));
  Desktop().MoveTo(Client().TopLeft() + Point{Client().width + 60, 150});
  Desktop().MoveTo(Client().TopLeft() + Point{-40, Client().height + 30});
  Desktop().MoveTo(OnBar(20, 120));
  EXPECT_TRUE(ShowsRowSelected(120));
  Desktop().Release(Button::Left);
}

class HueBarOtherButtonTest : public HueBarDragTest,
                              public ::testing::WithParamInterface<Button> {};

TEST_P(HueBarOtherButtonTest, PressAndDragSelectNothing) {
  Desktop().MoveTo(OnBar(20, 100));
  Desktop().Press(GetParam());
  Desktop().MoveTo(OnBar(10, 150));
  Desktop().Release(GetParam());
  // A move with no button held selects nothing either.
  Desktop().MoveTo(OnBar(30, 200));
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Left));
  EXPECT_TRUE(ShowsRowSelected(0));
}

INSTANTIATE_TEST_SUITE_P(Buttons, HueBarOtherButtonTest,
                         ::testing::Values(Button::Right, Button::Middle), [](const auto& info) {
                           return std::string(info.param == Button::Right ? "Right" : "Middle");
                         });

TEST_F(HueBarDragTest, SecondPressOfADoubleClickSelectsToo) {
  // Close enough in time and place to make a double click.
  Desktop().Click(OnBar(20, 70), Button::Left);
  Desktop().Click(OnBar(21, 72), Button::Left);
  EXPECT_TRUE(ShowsRowSelected(72));
}

TEST_F(HueBarDragTest, LeftDragFromTheWindowBackgroundSelectsNothing) {
  // The press lands between the labels and the pictures, so the window itself
  // holds the capture and neither picture sees the moves.
  Desktop().MoveTo(Client().TopLeft() + Point{200, 40});
  Desktop().Press(Button::Left);
  Desktop().MoveTo(OnBar(20, 60));
  Desktop().MoveTo(OnBar(20, 140));
  Desktop().MoveTo(OnScreen(Layout().ColImg(), 120, 120));
  Desktop().Release(Button::Left);
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), RowHue(0));
  pictures.push_back(Foreground(clWhite));
  EXPECT_TRUE(Shows(pictures));
}

TEST_F(HueBarDragTest, QuickDragEndsOnTheLastRowItReached) {
  // Moves come faster than the square can be painted; the last one counts.
  Desktop().MoveTo(OnBar(20, 0));
  Desktop().Press(Button::Left);
  for (int row = 1; row <= 250; ++row) {
    Desktop().MoveTo(OnBar(20 + row % 7, row));
  }
  EXPECT_TRUE(ShowsRowSelected(250));
  Desktop().Release(Button::Left);
}

}  // namespace
}  // namespace huepick::e2e
