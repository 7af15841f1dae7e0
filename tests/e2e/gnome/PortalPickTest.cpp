// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include "GnomePickerTest.h"

namespace huepick::gnome {
namespace {

// The pick from the screen as a GNOME user makes it: the program asks
// xdg-desktop-portal, which the session bus starts and which hands the
// request to GNOME's own back end, xdg-desktop-portal-gnome; that asks the
// shell, which shows its loupe until a click or Escape.
class PortalPickTest : public GnomePickerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GnomePickerTest::SetUp());
    // The program asks the portal at start whether it can pick, as a
    // session's programs do, and the bus starts the portal for it. A program
    // started once the portal runs has its answer before its window shows,
    // as in a session where the portal already runs.
    ASSERT_TRUE(Gnome().Shell().AwaitBusName("org.freedesktop.portal.Desktop"));
    Gnome().StartProgram("huepick-beside-the-portal.log");
    ParkPointer();
    ASSERT_TRUE(ClientSizeBecomes(StartClientSize()));
    ASSERT_TRUE(Shows(AwaitedAtStart()));
  }

  // Ctrl+Shift+P: a pick into the background. A click that reached the
  // window instead of the loupe would set the foreground.
  ::testing::AssertionResult PickIntoTheBackground() {
    Gnome().TapKeys({XK_Control_L, XK_Shift_L, XK_p});
    if (Deadline(kDefaultWait).Await([&] { return LoupeShows(); })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the shell showed no loupe; above the windows: "
                                         << Gnome().Shell().Evaluate(
                                                "Main.uiGroup.get_children().map(c => "
                                                "c.constructor.name).join(' ')");
  }

  bool LoupeShows() { return Loupe("true") == "true"; }
  // The loupe takes the colour under the pointer after each move, and a
  // click picks the last colour it took.
  bool LoupeTook(TColor colour) {
    return Loupe("!p._inPick && !!p._color && p._color.red === " + std::to_string(RedOf(colour)) +
                 " && p._color.green === " + std::to_string(GreenOf(colour)) +
                 " && p._color.blue === " + std::to_string(BlueOf(colour))) == "true";
  }
  // `script` on the shell's loupe `p`; null without one.
  std::string Loupe(const std::string& script) {
    return Gnome().Shell().Evaluate(
        "(() => { const p = Main.uiGroup.get_children().find(c => c.constructor.name === "
        "'PickPixel'); return p ? " +
        script + " : null; })()");
  }
};

TEST_F(PortalPickTest, AClickOnTheShellsLoupePicksTheExactPixelUnderIt) {
  ASSERT_TRUE(PickIntoTheBackground());
  const Point pixel{201, 77};
  const TColor expected = SquarePixel(RowHue(0), pixel.x, pixel.y);
  Desktop().MoveTo(OnSquare(pixel.x, pixel.y));
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return LoupeTook(expected); }))
      << "the loupe shows " << Loupe("p._color && [p._color.red, p._color.green, p._color.blue]");
  Desktop().Press(Button::Left);
  Desktop().Release(Button::Left);
  ParkPointer();
  EXPECT_TRUE(Shows({Foreground(clWhite), Background(expected)}));
  EXPECT_TRUE(Deadline(kDefaultWait).Await([&] { return !LoupeShows(); }));
}

TEST_F(PortalPickTest, EscapeInTheShellsLoupeChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(40));
  ASSERT_TRUE(PickIntoTheBackground());
  Desktop().MoveTo(OnSquare(120, 30));
  Desktop().TapEscape();
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return !LoupeShows(); }));
  ParkPointer();
  // The swatches as they were, and the window takes presses again.
  std::vector<ExpectedPicture> pictures = Pictures(Layout(), RowHue(40));
  pictures.push_back(Background(clBlack));
  EXPECT_TRUE(Shows(pictures));
  Desktop().Click(OnSquare(5, 5), Button::Right);
  EXPECT_TRUE(Shows({Background(SquarePixel(RowHue(40), 5, 5))}));
}

}  // namespace
}  // namespace huepick::gnome
