/*
 * Presses and drags the mouse over the hue bar and the colour square, then compares the screen
 * with the exact integer model. Tests aim in control coordinates, which OnBar and OnSquare turn
 * into screen points, and expected colours are computed for the layout's current sizes. The
 * parameterised tests cover single presses; the two drag tests hold the button through several
 * moves, so their steps depend on order.
 */
#include "ExactModel.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

class InputTest : public WaylandPickerTest {
 protected:
  TColor Hue(int row) { return ModelHueRow(row, Layout().HueImg().height); }
  Point OnBar(int x, int y) { return OnScreen(Layout().HueImg(), x, y); }
  Point OnSquare(int c, int r) { return OnScreen(Layout().ColImg(), c, r); }
  TColor SquarePixel(TColor hue, int c, int r) {
    const Rect square = Layout().ColImg();
    return ModelSquarePixel(hue, c, square.width, r, square.height);
  }
};

struct BarPress {
  const char* name;
  int x;
  int y;
};

class BarPressTest : public InputTest, public ::testing::WithParamInterface<BarPress> {};

// The expected hue depends on the row alone, so the column may vary freely between the cases.
TEST_P(BarPressTest, LeftPressSelectsTheRowAndTheSquareStaysExact) {
  const BarPress press = GetParam();
  Mouse().Click(OnBar(press.x, press.y), Button::Left);
  ParkPointer();
  EXPECT_TRUE(Shows(Pictures(Layout(), Hue(press.y))));
}

// On a 256-row bar, row 42 ends the first segment (0 to 42) and is pure magenta, while row 255 is
// 42/43 of the way through the last, leaving green at 5 rather than 0.
INSTANTIATE_TEST_SUITE_P(Rows, BarPressTest,
                         ::testing::Values(BarPress{"SecondRow", 20, 1},
                                           BarPress{"MagentaStop", 17, 42},
                                           BarPress{"CyanSegment", 20, 142},
                                           BarPress{"LastRowLastColumn", 40, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SquarePress {
  const char* name;
  Button button;
  int c;
  int r;
};

class SquarePressTest : public InputTest, public ::testing::WithParamInterface<SquarePress> {};

// The other swatch must keep its starting colour, so a press that set both would fail. Row 0, pure
// red, is the hue before any press on the bar.
TEST_P(SquarePressTest, PressSetsTheSwatchOfItsButtonOnly) {
  const SquarePress press = GetParam();
  Mouse().Click(OnSquare(press.c, press.r), press.button);
  const TColor picked = SquarePixel(Hue(0), press.c, press.r);
  EXPECT_TRUE(Shows({Foreground(press.button == Button::Left ? picked : clWhite),
                     Background(press.button == Button::Right ? picked : clBlack)}));
}

// The top left corner is white for every hue, which shows on the background because that starts
// black.
INSTANTIATE_TEST_SUITE_P(Presses, SquarePressTest,
                         ::testing::Values(SquarePress{"LeftTopRightCorner", Button::Left, 255, 0},
                                           SquarePress{"LeftMiddle", Button::Left, 128, 128},
                                           SquarePress{"RightTopLeftCorner", Button::Right, 0, 0},
                                           SquarePress{"RightInside", Button::Right, 201, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, LeftDragFromTheBarKeepsThePointerOutsideTheWindow) {
  Mouse().MoveTo(OnBar(20, 50));
  Mouse().Press(Button::Left);
  ASSERT_TRUE(Shows(Pictures(Layout(), Hue(50))));
  Mouse().MoveTo(OnBar(25, 80));
  ASSERT_TRUE(Shows(Pictures(Layout(), Hue(80))));

  // GIVEN the drag held on the bar, WHEN it crosses the square and leaves the
  // window, THEN the square sees none of it, and the bar takes the drag up
  // again when it comes back.
  Mouse().MoveTo(OnSquare(120, 120));
  // Past the right edge first, then beyond the bottom left corner, with the button still held.
  Mouse().MoveTo(Client().TopLeft() + Point{Client().width + 60, 150});
  Mouse().MoveTo(Client().TopLeft() + Point{-40, Client().height + 30});
  Mouse().MoveTo(OnBar(20, 120));
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), Hue(120));
  // Had the square taken the held left button at (120, 120), this swatch would no longer be white.
  pictures.push_back(Foreground(clWhite));
  EXPECT_TRUE(Shows(pictures));
  Mouse().Release(Button::Left);

  // Released, the pointer selects nothing over the bar.
  Mouse().MoveTo(OnBar(20, 10));
  // Row 120 is already on the screen, so without settling first the check could pass before the
  // move to row 10 had any effect.
  ASSERT_NO_FATAL_FAILURE(SettleInput());
  ParkPointer();
  EXPECT_TRUE(Shows(Pictures(Layout(), Hue(120))));
}

TEST_F(InputTest, LeftDragOnTheSquareFollowsThePointer) {
  Mouse().MoveTo(OnSquare(10, 10));
  Mouse().Press(Button::Left);
  ASSERT_TRUE(Shows({Foreground(SquarePixel(Hue(0), 10, 10))}));
  // On a 256 x 256 square this point gives red 205 and green and blue 125.
  Mouse().MoveTo(OnSquare(100, 50));
  ASSERT_TRUE(Shows({Foreground(SquarePixel(Hue(0), 100, 50))}));
  Mouse().MoveTo(OnSquare(200, 230));
  EXPECT_TRUE(Shows({Foreground(SquarePixel(Hue(0), 200, 230))}));
  Mouse().Release(Button::Left);
}

}  // namespace
}  // namespace huepick::wayland
