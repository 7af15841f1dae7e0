#include "ExactModel.h"
#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

constexpr TColor kRed = MakeColor(255, 0, 0);

class HueBarTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
    ASSERT_TRUE(Shows(Pictures(Layout(), kRed)));
  }

  Point OnBar(int x, int y) { return OnScreen(Layout().HueImg(), x, y); }

  // The stored bar is 256 rows high; the square shows the hue of `row`.
  ::testing::AssertionResult ShowsRowSelected(int row) {
    return Shows(Pictures(Layout(), ModelHueRow(row, Layout().HueImg().height)));
  }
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
