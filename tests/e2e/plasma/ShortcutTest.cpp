// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <linux/input-event-codes.h>

#include <algorithm>
#include <vector>

#include "PlasmaPickerTest.h"

namespace huepick::kwin {
namespace {

// A key with Shift held or not.
struct Stroke {
  int key;
  bool shift = false;
};

// One of the window's shortcuts typed through KWin's fake keyboard, and where
// it must leave the row, the point on the square and the swatches. Nothing has
// the focus; the keys belong to the window.
struct Shortcut {
  const char* name;
  std::vector<Stroke> strokes;
  // In tenths of the bar and the square, plus single steps.
  int rowTenths;
  int row;
  int columnTenths;
  int column;
  int lineTenths;
  int line;
  // Which swatch took the colour at the point, if either.
  enum { kNone, kForeground, kBackground } picked;
};

class ShortcutTest : public PlasmaPickerTest, public ::testing::WithParamInterface<Shortcut> {
 protected:
  static int Tenth(int extent) { return std::max(1, (extent + 5) / 10); }
};

TEST_P(ShortcutTest, KeysMoveTheRowAndThePointAndPick) {
  ParkPointer();
  for (const Stroke& stroke : GetParam().strokes) {
    Plasma().Input().TapKey(stroke.key,
                            stroke.shift ? std::vector<int>{KEY_LEFTSHIFT} : std::vector<int>{});
  }
  const Rect bar = Layout().HueImg();
  const Rect square = Layout().ColImg();
  const Shortcut& shortcut = GetParam();
  const int row = shortcut.rowTenths * Tenth(bar.height) + shortcut.row;
  const TColor atPoint =
      SquarePixel(RowHue(row), shortcut.columnTenths * Tenth(square.width) + shortcut.column,
                  shortcut.lineTenths * Tenth(square.height) + shortcut.line);
  const TColor foreground = shortcut.picked == Shortcut::kForeground ? atPoint : clWhite;
  const TColor background = shortcut.picked == Shortcut::kBackground ? atPoint : clBlack;
  // Once an arrow has moved the point, the square holds its marker, and only
  // the bar is compared whole.
  const bool marked = std::any_of(shortcut.strokes.begin(), shortcut.strokes.end(), [](Stroke s) {
    return s.key == KEY_LEFT || s.key == KEY_RIGHT || s.key == KEY_UP || s.key == KEY_DOWN;
  });
  std::vector<ExpectedPicture> expected = Pictures(Layout(), RowHue(row));
  if (marked) {
    expected.pop_back();
  }
  expected.push_back(Foreground(foreground));
  expected.push_back(Background(background));
  EXPECT_TRUE(Shows(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutTest,
    ::testing::Values(
        Shortcut{
            "PageDownTwice", {{KEY_PAGEDOWN}, {KEY_PAGEDOWN}}, 0, 2, 0, 0, 0, 0, Shortcut::kNone},
        Shortcut{"ShiftPageDownThenPageUp",
                 {{KEY_PAGEDOWN, true}, {KEY_PAGEUP}},
                 1,
                 -1,
                 0,
                 0,
                 0,
                 0,
                 Shortcut::kNone},
        Shortcut{"ArrowsThenEnter",
                 {{KEY_RIGHT, true}, {KEY_RIGHT}, {KEY_DOWN}, {KEY_DOWN}, {KEY_ENTER}},
                 0,
                 0,
                 1,
                 1,
                 0,
                 2,
                 Shortcut::kForeground},
        Shortcut{"HueThenKeypadEnter",
                 {{KEY_PAGEDOWN}, {KEY_DOWN, true}, {KEY_KPENTER}},
                 0,
                 1,
                 0,
                 0,
                 1,
                 0,
                 Shortcut::kForeground},
        Shortcut{"ShiftSpace",
                 {{KEY_RIGHT}, {KEY_SPACE, true}},
                 0,
                 0,
                 0,
                 1,
                 0,
                 0,
                 Shortcut::kBackground},
        Shortcut{"ShiftEnter",
                 {{KEY_DOWN}, {KEY_DOWN}, {KEY_ENTER, true}},
                 0,
                 0,
                 0,
                 0,
                 0,
                 2,
                 Shortcut::kBackground}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::kwin
