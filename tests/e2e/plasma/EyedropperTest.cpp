// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <linux/input-event-codes.h>

#include "Command.h"
#include "PlasmaPickerTest.h"

namespace huepick::kwin {
namespace {

// "Pick from screen" as a Plasma user meets it: the program asks the desktop
// portal, Plasma's back end (xdg-desktop-portal-kde) asks KWin, and KWin's
// crosshair takes the click or the Escape.
class EyedropperTest : public PlasmaPickerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PlasmaPickerTest::SetUp());
    if (IsSkipped()) {
      return;
    }
    if (!Plasma().Compositor().HasObject("/ColorPicker")) {
      GTEST_SKIP() << "KWin runs without its ColorPicker effect, which Plasma's portal picks "
                      "through (as KWin 6 does when it composites in software, without a GPU)";
    }
  }

  // Ctrl+Shift+P, a pick into the background; true once KWin's crosshair is up.
  ::testing::AssertionResult StartPick() {
    const std::string log = Plasma().Compositor().WatchBus("type='method_call',path='/ColorPicker'",
                                                           "color-picker-calls.log");
    // dbus-monitor says it has become a monitor before it shows any call.
    if (!e2e::Deadline(e2e::kDefaultWait).Await([&] { return !e2e::ReadFile(log).empty(); })) {
      return ::testing::AssertionFailure() << "dbus-monitor did not start; see " << log;
    }
    Desktop().RequestActivate();
    Plasma().Input().TapKey(KEY_P, {KEY_LEFTCTRL, KEY_LEFTSHIFT});
    if (!e2e::Deadline(e2e::kDefaultWait).Await([&] {
          return e2e::ReadFile(log).find("member=pick") != std::string::npos;
        })) {
      return ::testing::AssertionFailure() << "KWin was never asked to pick; see " << log;
    }
    // KWin takes its bus calls in order: once a later one is answered, the
    // crosshair is up.
    static_cast<void>(Plasma().Compositor().RunScript(""));
    return ::testing::AssertionSuccess();
  }
};

TEST_F(EyedropperTest, ClickInKWinsCrosshairPicksTheExactPixelIntoTheBackground) {
  const Point pixel{41, 60};
  ASSERT_TRUE(StartPick());
  Desktop().Click(OnSquare(pixel.x, pixel.y), Button::Left);
  ParkPointer();
  // The click went to KWin, not to the square, which would have set the foreground.
  EXPECT_TRUE(Shows({Foreground(clWhite), Background(SquarePixel(RowHue(0), pixel.x, pixel.y))}));
}

TEST_F(EyedropperTest, EscapeInKWinsCrosshairChangesNothing) {
  ASSERT_TRUE(StartPick());
  Desktop().TapEscape();
  // Once the pick is over, a click on the square is a click of the program's own.
  const Point pixel{70, 20};
  Desktop().Click(OnSquare(pixel.x, pixel.y), Button::Left);
  ParkPointer();
  EXPECT_TRUE(Shows({Foreground(SquarePixel(RowHue(0), pixel.x, pixel.y)), Background(clBlack)}));
}

}  // namespace
}  // namespace huepick::kwin
