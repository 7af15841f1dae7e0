// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ExactModel.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using huepick::testing::ModelHueRow;

using ResizeTest = WaylandPickerTest;

TEST_F(ResizeTest, TheControlsFollowTheirAnchorsAndTheHueStays) {
  Mouse().Click(OnScreen(Layout().HueImg(), 20, 100), Button::Left);
  ASSERT_TRUE(Shows(Pictures(Layout(), ModelHueRow(100, 256))));

  ASSERT_TRUE(Session().Compositor().RequestClientSize(Session().Window(), {521, 413}));
  ASSERT_TRUE(ClientSizeBecomes({521, 413}));
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), ModelHueRow(100, 342)))));
}

// The frame Qt draws where the compositor leaves it to the program: three
// pixels on the sides and at the bottom, the title bar 30 pixels high.
constexpr Point kInsideQtsFrame{3, 30};

ExpectedPicture InsideQtsFrame(ExpectedPicture picture) {
  picture.area = {picture.area.left + kInsideQtsFrame.x, picture.area.top + kInsideQtsFrame.y,
                  picture.area.width, picture.area.height};
  return picture;
}

// As under weston or GNOME, the window's geometry holds the frame Qt draws,
// so it is that geometry that stops at the outer minimum.
TEST_F(ResizeTest, WithTheFrameQtDrawsTheWindowStopsAt200By200) {
  ASSERT_TRUE(Session().Compositor().CommandView(Session().Window(), "border csd"));
  const std::vector<ExpectedPicture> swatches = {InsideQtsFrame(Foreground(clWhite)),
                                                 InsideQtsFrame(Background(clBlack))};
  ASSERT_TRUE(Shows(swatches)) << "Qt draws no frame";

  ASSERT_TRUE(Session().Compositor().RequestClientSize(Session().Window(), {120, 90}));
  EXPECT_TRUE(ClientSizeBecomes({200, 200}));
  EXPECT_TRUE(Shows(swatches)) << "Qt's frame went";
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
