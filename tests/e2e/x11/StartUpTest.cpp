// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <algorithm>

#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

using StartUpTest = X11PickerTest;

TEST_F(StartUpTest, ShowsTheBarTheSquareForItsTopRowAndTheSwatches) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));

  // The square is expected in pure red, the hue of the bar's top row, since no row has been
  // selected yet.
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), MakeColour(255, 0, 0)))));
}

// The 25 x 17 panel around a face: a one-pixel frame, dark along the top and
// left, light along the bottom and right, so that it looks pressed in.
TEST_F(StartUpTest, SwatchesSitInALoweredFrame) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  // The capture below is taken once and not retried, so the swatches must be on the screen before
  // it.
  ASSERT_TRUE(Shows(WithStartUpSwatches({})));
  const ClientImage shot = Desktop().CaptureClient();
  for (const Rect face : {PickerLayout::FGColorPanelFace(), PickerLayout::BGColorPanelFace()}) {
    // The face grown by one pixel on each side, so a 23 x 15 face gives the 25 x 17 panel and its
    // outermost pixels are the frame.
    const Rect panel{face.left - 1, face.top - 1, face.width + 2, face.height + 2};
    const auto at = [&](int x, int y) { return shot.At(panel.At(x, y)); };
    // Both shades are read from the picture itself, one pixel in from the left corners, so the
    // test holds for whatever colours the toolkit's palette gives the frame.
    const TColor shadow = at(1, 0);
    const TColor highlight = at(1, panel.height - 1);
    // Corners left out: which edge owns them is the toolkit's business.
    for (int x = 1; x < panel.width - 1; ++x) {
      EXPECT_EQ(Describe(at(x, 0)), Describe(shadow)) << "top edge, x " << x << " of " << panel;
      EXPECT_EQ(Describe(at(x, panel.height - 1)), Describe(highlight))
          << "bottom edge, x " << x << " of " << panel;
    }
    for (int y = 1; y < panel.height - 1; ++y) {
      // Compared with the shade of the top edge, so the two dark edges have to agree with each
      // other as well.
      EXPECT_EQ(Describe(at(0, y)), Describe(shadow)) << "left edge, y " << y << " of " << panel;
      EXPECT_EQ(Describe(at(panel.width - 1, y)), Describe(highlight))
          << "right edge, y " << y << " of " << panel;
    }
    // A flat frame of a single colour would pass both loops; the strict comparison of the channel
    // sums is what rules it out.
    const auto brightness = [](TColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c); };
    EXPECT_LT(brightness(shadow), brightness(highlight))
        << "shadow " << Describe(shadow) << ", highlight " << Describe(highlight);
  }
}

TEST_F(StartUpTest, OffersResizingMinimisingMaximisingAndClosing) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  // Maximising counts as two actions, one for each direction, and both must be offered.
  for (const char* action :
       {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
        "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE"}) {
    EXPECT_TRUE(Window().Allows(action)) << action;
  }
}

TEST_F(StartUpTest, HandsTheWindowManagerA32By32Icon) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  const std::vector<Size> sizes = Window().IconSizes();
  // Other sizes may be offered too, in any order; an empty list fails.
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), Size{32, 32}), sizes.end())
      << "the window offers " << sizes.size() << " icon images";
}

TEST_F(StartUpTest, OpensAtTheStoredPosition) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Window().OuterArea().TopLeft(), (Point{2217, 278}));
}

}  // namespace
}  // namespace huepick::e2e
