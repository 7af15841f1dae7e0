// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include <algorithm>

#include "GnomePickerTest.h"

namespace huepick::gnome {
namespace {

// The window's shortcuts through mutter's remote desktop keyboard, judged by
// the screen against the exact model: no control has the focus, the keys
// belong to the window.
class KeyboardTest : public GnomePickerTest {
 protected:
  void Tap(unsigned keysym, int times = 1) {
    for (int time = 0; time < times; ++time) {
      Gnome().TapKeys({keysym});
    }
  }
  void ShiftTap(unsigned keysym, int times = 1) {
    for (int time = 0; time < times; ++time) {
      Gnome().TapKeys({XK_Shift_L, keysym});
    }
  }

  static int Tenth(int extent) { return std::max(1, (extent + 5) / 10); }
};

TEST_F(KeyboardTest, KeysSelectARowAndPickIntoBothSwatches) {
  ParkPointer();
  const Rect bar = Layout().HueImg();
  const Rect square = Layout().ColImg();
  ShiftTap(XK_Next, 2);
  Tap(XK_Next, 3);
  Tap(XK_Prior);
  const int row = 2 * Tenth(bar.height) + 2;
  ASSERT_TRUE(ShowsRowSelected(row));

  ShiftTap(XK_Right, 3);
  Tap(XK_Right, 2);
  ShiftTap(XK_Down, 5);
  Tap(XK_Up);
  Tap(XK_Return);
  const Point point{3 * Tenth(square.width) + 2, 5 * Tenth(square.height) - 1};
  const TColor picked = SquarePixel(RowHue(row), point.x, point.y);
  EXPECT_TRUE(Shows({Foreground(picked), Background(clBlack)}));

  Tap(XK_Left);
  ShiftTap(XK_space);
  const TColor beside = SquarePixel(RowHue(row), point.x - 1, point.y);
  EXPECT_TRUE(Shows({Foreground(picked), Background(beside)}));

  // Escape hides the point's marker: both pictures are as painted again.
  Tap(XK_Escape);
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), RowHue(row));
  pictures.push_back(Foreground(picked));
  pictures.push_back(Background(beside));
  EXPECT_TRUE(Shows(pictures));
}

}  // namespace
}  // namespace huepick::gnome
