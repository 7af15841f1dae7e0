#include <X11/keysym.h>

#include "ExactModel.h"
#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

class HueBarTest : public StartedPickerTest {
 protected:
  Point OnBar(int x, int y) { return OnScreen(Layout().HueImg(), x, y); }
};

struct BarPress {
  const char* name;
  int x;
  int y;
};

class HueBarPressTest : public HueBarTest, public ::testing::WithParamInterface<BarPress> {};

TEST_P(HueBarPressTest, LeftPressSelectsTheRowUnderThePointer) {
  const BarPress press = GetParam();
  Mouse().Click(OnBar(press.x, press.y), Button::Left);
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

class HueBarOtherButtonTest : public HueBarTest, public ::testing::WithParamInterface<Button> {};

TEST_P(HueBarOtherButtonTest, PressAndDragSelectNothing) {
  Mouse().MoveTo(OnBar(20, 100));
  Mouse().Press(GetParam());
  Mouse().MoveTo(OnBar(10, 150));
  Mouse().Release(GetParam());
  // A move with no button held selects nothing either.
  Mouse().MoveTo(OnBar(30, 200));
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Left));
  EXPECT_TRUE(ShowsRowSelected(0));
}

INSTANTIATE_TEST_SUITE_P(Buttons, HueBarOtherButtonTest,
                         ::testing::Values(Button::Right, Button::Middle), [](const auto& info) {
                           return std::string(info.param == Button::Right ? "Right" : "Middle");
                         });

// What else is held down while the left button is pressed on the bar.
struct HeldDuringPress {
  const char* name;
  KeySym key;  // NoSymbol for none
  bool rightButton;
  int row;
};

class HueBarHeldPressTest : public HueBarTest,
                            public ::testing::WithParamInterface<HeldDuringPress> {};

TEST_P(HueBarHeldPressTest, LeftPressStillSelects) {
  const HeldDuringPress held = GetParam();
  if (held.rightButton) {
    Mouse().MoveTo(OnBar(20, 10));
    Mouse().Press(Button::Right);
  }
  if (held.key != NoSymbol) {
    Keys().Press(held.key);
  }
  Mouse().Click(OnBar(20, held.row), Button::Left);
  EXPECT_TRUE(ShowsRowSelected(held.row));
  if (held.key != NoSymbol) {
    Keys().Release(held.key);
  }
  if (held.rightButton) {
    Mouse().Release(Button::Right);
  }
}

INSTANTIATE_TEST_SUITE_P(Held, HueBarHeldPressTest,
                         ::testing::Values(HeldDuringPress{"Shift", XK_Shift_L, false, 30},
                                           HeldDuringPress{"Control", XK_Control_L, false, 60},
                                           HeldDuringPress{"Alt", XK_Alt_L, false, 90},
                                           HeldDuringPress{"RightButton", NoSymbol, true, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HueBarTest, SecondPressOfADoubleClickSelectsToo) {
  // Close enough in time and place to make a double click.
  Mouse().Click(OnBar(20, 70), Button::Left);
  Mouse().Click(OnBar(21, 72), Button::Left);
  EXPECT_TRUE(ShowsRowSelected(72));
}

TEST_F(HueBarTest, LeftDragSelectsWhileOverTheBarAndKeepsTheLastRowInside) {
  Mouse().MoveTo(OnBar(20, 50));
  Mouse().Press(Button::Left);
  ASSERT_TRUE(ShowsRowSelected(50));
  Mouse().MoveTo(OnBar(25, 80));
  ASSERT_TRUE(ShowsRowSelected(80));

  // GIVEN the drag held on the bar, WHEN it crosses the colour square and
  // leaves the window, THEN neither the hue nor the foreground swatch changes.
  const Rect bar = Layout().HueImg();
  Mouse().MoveTo(OnBar(-30, 200));
  Mouse().MoveTo(OnBar(bar.width + 40, 230));
  Mouse().Release(Button::Left);
  // Released, the pointer selects nothing over the bar.
  Mouse().MoveTo(OnBar(20, 10));
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), ModelHueRow(80, bar.height));
  pictures.push_back(
      ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), clWhite));
  EXPECT_TRUE(Shows(pictures));
}

TEST_F(HueBarTest, LeftDragFromTheWindowBackgroundSelectsNothing) {
  // The press lands between the labels and the pictures, so the window itself
  // holds the capture and neither picture sees the moves.
  Mouse().MoveTo(Client().TopLeft() + Point{200, 40});
  Mouse().Press(Button::Left);
  Mouse().MoveTo(OnBar(20, 60));
  Mouse().MoveTo(OnBar(20, 140));
  Mouse().MoveTo(OnScreen(Layout().ColImg(), 120, 120));
  Mouse().Release(Button::Left);
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), RowHue(0));
  pictures.push_back(
      ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), clWhite));
  EXPECT_TRUE(Shows(pictures));
}

TEST_F(HueBarTest, QuickDragEndsOnTheLastRowItReached) {
  // Moves come faster than the square can be painted; the last one counts.
  Mouse().MoveTo(OnBar(20, 0));
  Mouse().Press(Button::Left);
  for (int row = 1; row <= 250; ++row) {
    Mouse().MoveTo(OnBar(20 + row % 7, row));
  }
  EXPECT_TRUE(ShowsRowSelected(250));
  Mouse().Release(Button::Left);
}

TEST_F(HueBarTest, LeftDragResumesSelectingWhenItComesBackOverTheBar) {
  Mouse().MoveTo(OnBar(20, 30));
  Mouse().Press(Button::Left);
  ASSERT_TRUE(ShowsRowSelected(30));
  Mouse().MoveTo(OnBar(-30, 60));
  Mouse().MoveTo(OnBar(20, 120));
  EXPECT_TRUE(ShowsRowSelected(120));
  Mouse().Release(Button::Left);
}

}  // namespace
}  // namespace huepick::e2e
