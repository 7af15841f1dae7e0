// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

// Keys pressed one after another, each with Shift held or not.
struct KeyTap {
  KeySym key;
  bool shift = false;
};

// The picker from the keyboard alone, through XTEST, judged by the screen
// against the exact model. No control has the focus; the keys belong to
// the window.
class KeyboardTest : public X11StartedPickerTest {
 protected:
  void Tap(std::initializer_list<KeyTap> taps, int times = 1) {
    for (int time = 0; time < times; ++time) {
      for (const KeyTap& tap : taps) {
        if (tap.shift) {
          Keys().Press(XK_Shift_L);
        }
        Keys().Press(tap.key);
        Keys().Release(tap.key);
        if (tap.shift) {
          Keys().Release(XK_Shift_L);
        }
      }
    }
  }

  static int Tenth(int extent) { return std::max(1, (extent + 5) / 10); }

  // The bar and the square for `row`, the square with the point's marker
  // at `point` when given: a ring three pixels from it, black on a light
  // colour and white on a dark one, cut off at the square's edges.
  std::vector<ExpectedPicture> WithMarker(int row, std::optional<Point> point) {
    std::vector<ExpectedPicture> pictures = Pictures(Layout(), RowHue(row));
    if (!point) {
      return pictures;
    }
    ExpectedPicture& square = pictures.back();
    const TColor under = square.At(point->x, point->y);
    const int luma = 299 * RedOf(under) + 587 * GreenOf(under) + 114 * BlueOf(under);
    const TColor ring = luma >= 1000 * 128 ? clBlack : clWhite;
    for (int y = 0; y < square.area.height; ++y) {
      for (int x = 0; x < square.area.width; ++x) {
        if (std::max(std::abs(x - point->x), std::abs(y - point->y)) == 3) {
          square.pixels[static_cast<std::size_t>(y) * square.area.width + x] = ring;
        }
      }
    }
    square.name += " with the point's marker";
    return pictures;
  }
};

TEST_F(KeyboardTest, KeysAloneSelectARowAndSetBothSwatchesFromAnyPixel) {
  ParkPointer();
  const Rect bar = Layout().HueImg();
  const Rect square = Layout().ColImg();
  Tap({{XK_Next, true}}, 2);
  Tap({{XK_Next}}, 3);
  Tap({{XK_Prior}});
  const int row = 2 * Tenth(bar.height) + 2;
  ASSERT_TRUE(Shows(Pictures(Layout(), RowHue(row))));

  Tap({{XK_Right, true}}, 3);
  Tap({{XK_Right}}, 2);
  Tap({{XK_Down, true}}, 5);
  Tap({{XK_Up}});
  const Point point{3 * Tenth(square.width) + 2, 5 * Tenth(square.height) - 1};
  Tap({{XK_Return}});
  const TColor picked = SquarePixel(RowHue(row), point.x, point.y);
  std::vector<ExpectedPicture> expected = WithMarker(row, point);
  expected.push_back(Foreground(picked));
  expected.push_back(Background(clBlack));
  EXPECT_TRUE(Shows(expected));

  Tap({{XK_Left}, {XK_space, true}});
  expected = WithMarker(row, Point{point.x - 1, point.y});
  expected.push_back(Foreground(picked));
  expected.push_back(Background(SquarePixel(RowHue(row), point.x - 1, point.y)));
  EXPECT_TRUE(Shows(expected));

  // A new hue paints the square again, and the marker stays over it.
  Tap({{XK_Next}});
  expected = WithMarker(row + 1, Point{point.x - 1, point.y});
  expected.push_back(Foreground(picked));
  expected.push_back(Background(SquarePixel(RowHue(row), point.x - 1, point.y)));
  EXPECT_TRUE(Shows(expected));

  Tap({{XK_Escape}});
  EXPECT_TRUE(Shows(Pictures(Layout(), RowHue(row + 1))));
}

TEST_F(KeyboardTest, TheLastRowAndTheFarCornerAreReached) {
  ParkPointer();
  const Rect bar = Layout().HueImg();
  const Rect square = Layout().ColImg();
  Tap({{XK_Next, true}}, 11);
  Tap({{XK_Next}});
  Tap({{XK_Right, true}, {XK_Down, true}}, 11);
  Tap({{XK_KP_Enter, true}});
  std::vector<ExpectedPicture> expected =
      WithMarker(bar.height - 1, Point{square.width - 1, square.height - 1});
  expected.push_back(
      Background(SquarePixel(RowHue(bar.height - 1), square.width - 1, square.height - 1)));
  EXPECT_TRUE(Shows(expected));
}

TEST_F(KeyboardTest, KeysGoOnFromAPressOnTheSquare) {
  const Point pressed{60, 45};
  Desktop().Click(OnSquare(pressed.x, pressed.y), Button::Right);
  ParkPointer();
  Tap({{XK_Right}, {XK_KP_Enter}});
  std::vector<ExpectedPicture> expected = WithMarker(0, Point{pressed.x + 1, pressed.y});
  expected.push_back(Foreground(SquarePixel(RowHue(0), pressed.x + 1, pressed.y)));
  expected.push_back(Background(SquarePixel(RowHue(0), pressed.x, pressed.y)));
  EXPECT_TRUE(Shows(expected));

  // The next press hides the marker, wherever it lands.
  Desktop().Click(OnBar(20, 0), Button::Left);
  ParkPointer();
  EXPECT_TRUE(Shows(WithMarker(0, std::nullopt)));
}

}  // namespace
}  // namespace huepick::e2e
