// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "ClipboardReader.h"
#include "ColourTexts.h"
#include "DropTargetProgram.h"
#include "ExactModel.h"
#include "PopupWindow.h"
#include "SwatchMenuEntries.h"
#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelSquarePixel;

// A hue row and two pixels of its square whose three channels all differ.
constexpr int kHueRow = 20;
constexpr Point kForegroundPick{200, 40};
constexpr Point kBackgroundPick{90, 150};

// Each test picks both colours on the square first, so what comes out is a
// picked colour and a swapped swatch shows.
class ColourOutTest : public X11StartedPickerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(X11StartedPickerTest::SetUp());
    m_clipboard = std::make_unique<ClipboardReader>(DisplayString(Session().X().Get()),
                                                    Session().ArtifactDir());
    ASSERT_NO_FATAL_FAILURE(SelectRow(kHueRow));
    Mouse().Click(OnSquare(kForegroundPick), Button::Left);
    Mouse().Click(OnSquare(kBackgroundPick), Button::Right);
    ASSERT_TRUE(ShowsPickedSwatches());
  }

  Point OnSquare(Point p) { return OnScreen(Layout().ColImg(), p.x, p.y); }

  TColor Picked(Swatch swatch) {
    const Rect square = Layout().ColImg();
    const Point p = swatch == Swatch::Foreground ? kForegroundPick : kBackgroundPick;
    return ModelSquarePixel(RowHue(kHueRow), p.x, square.width, p.y, square.height);
  }

  ::testing::AssertionResult ShowsPickedSwatches() {
    return Shows({ExpectedPicture::Filled("foreground swatch", FaceOf(Swatch::Foreground),
                                          Picked(Swatch::Foreground)),
                  ExpectedPicture::Filled("background swatch", FaceOf(Swatch::Background),
                                          Picked(Swatch::Background))});
  }

  // Waits until both the clipboard and the primary selection hold `text`.
  ::testing::AssertionResult ClipboardHolds(const std::string& text) {
    std::string clipboard;
    std::string primary;
    if (Deadline(kDefaultWait).Await([&] {
          clipboard = m_clipboard->Read("clipboard");
          primary = m_clipboard->Read("primary");
          return clipboard == text && primary == text;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected \"" << text << "\", the clipboard holds \""
                                         << clipboard << "\", the selection \"" << primary << "\"";
  }

 private:
  std::unique_ptr<ClipboardReader> m_clipboard;
};

class ColourOutSwatchTest : public ColourOutTest, public ::testing::WithParamInterface<Swatch> {};

std::string SwatchName(const ::testing::TestParamInfo<Swatch>& info) {
  return info.param == Swatch::Foreground ? "Foreground" : "Background";
}

TEST_P(ColourOutSwatchTest, DragDropsTheExactColourOnAnotherProgram) {
  const Rect outer = Window().OuterArea();
  DropTargetProgram target(Session().X(), Session().ArtifactDir(),
                           {outer.left, outer.top + outer.height + 40});
  const Rect area = target.ClientArea();
  const Point over{area.left + area.width / 2, area.top + area.height / 2};

  const Point start = FaceCentre(GetParam());
  Mouse().MoveTo(start);
  Mouse().Press(Button::Left);
  // Past the drag distance in small steps, on over the square, then across.
  for (int step = 1; step <= 8; ++step) {
    Mouse().MoveTo({start.x, start.y + 4 * step});
  }
  Mouse().GlideTo(over);
  // The picker sends the next position only once the target has answered the
  // last, and drops only after an answer that accepts: nudge the pointer until
  // a second position has come, so the first answer has reached the picker.
  int nudges = 0;
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    Mouse().MoveTo({over.x + (++nudges % 2), over.y});
    return target.PositionsSeen() >= 2;
  })) << "the drag did not reach the drop target; see "
      << target.LogPath();
  Mouse().Release(Button::Left);

  std::optional<DropTargetProgram::Drop> drop;
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return (drop = target.Dropped()).has_value(); }))
      << "nothing was dropped; see " << target.LogPath();
  const TColor colour = Picked(GetParam());
  // 16 bits a channel: a byte value v becomes v * 257, opaque.
  EXPECT_EQ(drop->colour, (std::vector<int>{RedOf(colour) * 257, GreenOf(colour) * 257,
                                            BlueOf(colour) * 257, 65535}));
  EXPECT_EQ(drop->text, HexText(colour));
  EXPECT_TRUE(ShowsPickedSwatches());
}

// A right click on the swatch opens its menu at the pointer, "Copy #RRGGBB"
// and "Copy rgb(R, G, B)" its first two entries.
TEST_P(ColourOutSwatchTest, MenuEntriesCopyBothTexts) {
  const TColor colour = Picked(GetParam());
  for (const bool hex : {true, false}) {
    const Point at = FaceCentre(GetParam());
    Mouse().Click(at, Button::Right);
    std::optional<Rect> menu;
    ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return (menu = PopupAt(Session().X(), at)); }))
        << "no menu opened at " << at;
    const Point entry = MiddleOf(hex ? SwatchMenuEntry::CopyHex : SwatchMenuEntry::CopyRgb, *menu);
    Mouse().GlideTo(entry);
    Mouse().Click(entry, Button::Left);
    EXPECT_TRUE(ClipboardHolds(hex ? HexText(colour) : RgbText(colour)));
  }
  EXPECT_TRUE(ShowsPickedSwatches());
}

INSTANTIATE_TEST_SUITE_P(Swatches, ColourOutSwatchTest,
                         ::testing::Values(Swatch::Foreground, Swatch::Background), SwatchName);

TEST_F(ColourOutTest, CopyKeysWorkWithNoControlFocused) {
  Keys().Press(XK_Control_L);
  Keys().Press(XK_c);
  Keys().Release(XK_c);
  Keys().Release(XK_Control_L);
  EXPECT_TRUE(ClipboardHolds(HexText(Picked(Swatch::Foreground))));

  Keys().Press(XK_Control_L);
  Keys().Press(XK_Shift_L);
  Keys().Press(XK_c);
  Keys().Release(XK_c);
  Keys().Release(XK_Shift_L);
  Keys().Release(XK_Control_L);
  EXPECT_TRUE(ClipboardHolds(HexText(Picked(Swatch::Background))));
  EXPECT_TRUE(ShowsPickedSwatches());
}

}  // namespace
}  // namespace huepick::e2e
