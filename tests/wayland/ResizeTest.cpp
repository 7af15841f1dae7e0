/*
 * Resizes the picker's window through sway and checks what the compositor then shows: the
 * controls' places and pictures, the lower bound on the client area, and a clean exit after
 * resizes. A resize takes effect some time after its request, so each request is followed by a
 * wait in ClientSizeBecomes().
 */
#include "ExactModel.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using huepick::testing::ModelHueRow;

using ResizeTest = WaylandPickerTest;

TEST_F(ResizeTest, TheControlsFollowTheirAnchorsAndTheHueStays) {
  Mouse().Click(OnScreen(Layout().HueImg(), 20, 100), Button::Left);
  ParkPointer();
  ASSERT_TRUE(Shows(Pictures(Layout(), ModelHueRow(100, 256))));

  ASSERT_TRUE(Session().Compositor().RequestClientSize(Session().Window(), {521, 413}));
  ASSERT_TRUE(ClientSizeBecomes({521, 413}));
  // The bar is now 342 rows high, not 256, and the picked row is still 100, so the square takes
  // the hue of row 100 of 342, not the colour first picked.
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), ModelHueRow(100, 342));
  pictures.push_back(Foreground(clWhite));
  pictures.push_back(Background(clBlack));
  EXPECT_TRUE(Shows(pictures));
}

TEST_F(ResizeTest, TheClientAreaStopsAtTheMinimumSize) {
  ASSERT_TRUE(Session().Compositor().RequestClientSize(Session().Window(), {120, 90}));
  // sway draws the frame outside the surface, so the surface alone is 200 x 200.
  EXPECT_TRUE(ClientSizeBecomes({200, 200}));
}

TEST_F(ResizeTest, ClosingEndsTheProgramCleanlyAfterResizes) {
  ASSERT_TRUE(Session().Compositor().RequestClientSize(Session().Window(), {400, 350}));
  ASSERT_TRUE(ClientSizeBecomes({400, 350}));
  ASSERT_TRUE(Session().Compositor().RequestClientSize(Session().Window(), {337, 327}));
  ASSERT_TRUE(ClientSizeBecomes({337, 327}));
  EXPECT_TRUE(ClosesCleanly());
}

}  // namespace
}  // namespace huepick::wayland
