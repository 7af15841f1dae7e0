// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <initializer_list>
#include <optional>
#include <string>

#include "Command.h"
#include "DeviceScale.h"
#include "ExactModel.h"
#include "PopupWindow.h"
#include "SwatchMenuEntries.h"
#include "X11PickerTest.h"

// After GoogleTest, whose own None the macro of Xlib would break.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "RootCapture.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

constexpr TColor kDesktop = MakeColour(0x3A, 0x7B, 0xC8);
// Far from the window, on the desktop the test paints.
constexpr Point kOnDesktop{300, 1500};

constexpr Point kInView{64, 64};

// Picks from the screen on a desktop painted one known colour, the window
// moved where it is in view at every scale, as a user would drag it.
class ScreenPickTest : public X11PickerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(X11PickerTest::SetUp());
    Window().RequestMove(kInView);
    const DeviceScale scale = Scale();
    ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
      const Rect client = Client();
      return client.left < kInView.x + 100 && client.top < kInView.y + 100 &&
             scale.Logical(client.Extent()) == kDesignClientSize;
    })) << "the window stayed at "
        << Client();
    // Painted at the size the window has: the square a pick may take from.
    ASSERT_TRUE(Shows({ExpectedPicture::ColourSquare(Square(), Hue())}));
    const Completed painted =
        RunToCompletion({.argv = {"xsetroot", "-solid", "#3A7BC8"},
                         .environment = {{"DISPLAY", DisplayString(Session().X().Get())}},
                         .logPath = Session().ArtifactDir() + "/xsetroot.log"},
                        kDefaultWait);
    ASSERT_TRUE(painted.Succeeded()) << painted.output;
    ASSERT_TRUE(ScreenShows(kOnDesktop, kDesktop));
  }

  [[nodiscard]] virtual DeviceScale Scale() const { return {"One", "1", 1, 1}; }
  // The square and the hue it shows after start-up, in device pixels.
  Rect Square() { return Scale().Device(LogicalLayout().ColImg()); }
  TColor Hue() { return ModelHueRow(0, Scale().Device(LogicalLayout().HueImg()).height); }

  // Waits until the screen's pixel at `at` is `colour`.
  ::testing::AssertionResult ScreenShows(Point at, TColor colour) {
    TColor seen = clInvalidColour;
    if (Deadline(kDefaultWait).Await([&] {
          seen = CaptureRoot(Session().X().Get(), {at.x, at.y, 1, 1}).At({0, 0});
          return seen == colour;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the screen shows " << std::hex << seen << " at " << at << ", not " << colour;
  }

  void Chord(std::initializer_list<KeySym> keys) {
    for (const KeySym key : keys) {
      Keys().Press(key);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
      Keys().Release(*key);
    }
  }

  // Whether the magnifier of a pick is on the screen: it comes with the
  // grab and goes with it. Looked for without a grab of the test's own,
  // which would be in the pick's way.
  bool MagnifierShown() {
    Display* display = Session().X().Get();
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    bool shown = false;
    if (XQueryTree(display, Session().X().Root(), &root, &parent, &children, &count) != 0) {
      for (unsigned i = 0; i < count && !shown; ++i) {
        XWindowAttributes attributes{};
        char* name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && XFetchName(display, children[i], &name) != 0) {
          shown = std::string(name) == "huepick magnifier";
          XFree(name);
        }
      }
      XFree(children);
    }
    return shown;
  }

  ::testing::AssertionResult PickRuns() {
    if (Deadline(kDefaultWait).Await([&] { return MagnifierShown(); })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no pick showed its magnifier";
  }
  ::testing::AssertionResult PickEnded() {
    if (Deadline(kDefaultWait).Await([&] { return !MagnifierShown(); })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the pick goes on";
  }

  void StartByKey(Swatch into) {
    if (into == Swatch::Foreground) {
      Chord({XK_Control_L, XK_p});
    } else {
      Chord({XK_Control_L, XK_Shift_L, XK_p});
    }
  }

  // Through the swatch's menu.
  ::testing::AssertionResult StartByMenu(Swatch into) {
    const Rect face = into == Swatch::Foreground ? PickerLayout::FGColorPanelFace()
                                                 : PickerLayout::BGColorPanelFace();
    const Point at = OnScreen(face, face.width / 2, face.height / 2);
    Mouse().Click(at, Button::Right);
    std::optional<Rect> menu;
    if (!Deadline(kDefaultWait).Await([&] { return (menu = PopupAt(Session().X(), at)); })) {
      return ::testing::AssertionFailure() << "no menu opened at " << at;
    }
    const Point entry = MiddleOf(SwatchMenuEntry::PickFromScreen, *menu);
    Mouse().GlideTo(entry);
    Mouse().Click(entry, Button::Left);
    // Closed, so that it is not taken for a part of the pick.
    if (!Deadline(kDefaultWait).Await([&] { return !PopupAt(Session().X(), at); })) {
      return ::testing::AssertionFailure() << "the menu stayed open";
    }
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult ShowsSwatches(TColor foreground, TColor background) {
    const DeviceScale scale = Scale();
    return Shows(
        {ExpectedPicture::Filled("foreground swatch",
                                 scale.Device(PickerLayout::FGColorPanelFace()), foreground),
         ExpectedPicture::Filled("background swatch",
                                 scale.Device(PickerLayout::BGColorPanelFace()), background)});
  }

 private:
  PickerLayout LogicalLayout() { return {Scale().Logical(Client().Extent())}; }
};

TEST_F(ScreenPickTest, CtrlPPicksTheDesktopIntoTheForeground) {
  StartByKey(Swatch::Foreground);
  ASSERT_TRUE(PickRuns());
  Mouse().GlideTo(kOnDesktop);
  Mouse().Click(kOnDesktop, Button::Left);
  EXPECT_TRUE(PickEnded());
  EXPECT_TRUE(ShowsSwatches(kDesktop, clBlack));
}

TEST_F(ScreenPickTest, MenuPicksTheDesktopIntoTheBackground) {
  ASSERT_TRUE(StartByMenu(Swatch::Background));
  ASSERT_TRUE(PickRuns());
  Mouse().GlideTo(kOnDesktop);
  Mouse().Click(kOnDesktop, Button::Left);
  EXPECT_TRUE(PickEnded());
  EXPECT_TRUE(ShowsSwatches(clWhite, kDesktop));
}

// Escape and a right click end the pick and change nothing; the next click
// on the desktop is the desktop's again.
TEST_F(ScreenPickTest, EscapeAndRightClickCancel) {
  StartByKey(Swatch::Foreground);
  ASSERT_TRUE(PickRuns());
  Mouse().GlideTo(kOnDesktop);
  Chord({XK_Escape});
  EXPECT_TRUE(PickEnded());

  ASSERT_TRUE(StartByMenu(Swatch::Background));
  ASSERT_TRUE(PickRuns());
  Mouse().GlideTo(kOnDesktop);
  Mouse().Click(kOnDesktop, Button::Right);
  EXPECT_TRUE(PickEnded());
  EXPECT_TRUE(ShowsSwatches(clWhite, clBlack));
}

// A window of another program, two colours side by side: the arrows move
// the pointer one device pixel, Enter takes the pixel under it.
TEST_F(ScreenPickTest, ArrowsAndEnterPickFromAnotherProgram) {
  constexpr TColor kLeft = MakeColour(0xC0, 0xFF, 0xEE);
  constexpr TColor kRight = MakeColour(0x12, 0x03, 0x9A);
  constexpr Rect kArea{600, 1200, 200, 100};
  Display* display = Session().X().Get();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const auto pixelOf = [](TColor c) {
    return static_cast<unsigned long>(RedOf(c)) << 16U |
           static_cast<unsigned long>(GreenOf(c)) << 8U | static_cast<unsigned long>(BlueOf(c));
  };
  attributes.background_pixel = pixelOf(kLeft);
  const ::Window other = XCreateWindow(
      display, Session().X().Root(), kArea.left, kArea.top, kArea.width, kArea.height, 0,
      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  attributes.background_pixel = pixelOf(kRight);
  XCreateWindow(display, other, kArea.width / 2, 0, kArea.width / 2, kArea.height, 0,
                CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
  XMapSubwindows(display, other);
  XMapRaised(display, other);
  XSync(display, False);
  const Point lastLeft{kArea.left + kArea.width / 2 - 1, kArea.top + 50};
  ASSERT_TRUE(ScreenShows(lastLeft, kLeft));
  ASSERT_TRUE(ScreenShows(lastLeft + Point{1, 0}, kRight));

  StartByKey(Swatch::Foreground);
  ASSERT_TRUE(PickRuns());
  Mouse().GlideTo(lastLeft);
  Chord({XK_Right});
  Chord({XK_Return});
  EXPECT_TRUE(PickEnded());
  EXPECT_TRUE(ShowsSwatches(kRight, clBlack));

  StartByKey(Swatch::Background);
  ASSERT_TRUE(PickRuns());
  Mouse().GlideTo(lastLeft + Point{0, 1});
  Chord({XK_Up});
  Chord({XK_Right});
  Chord({XK_Left});
  Chord({XK_KP_Enter});
  EXPECT_TRUE(PickEnded());
  EXPECT_TRUE(ShowsSwatches(kRight, kLeft));
  XDestroyWindow(display, other);
  XSync(display, False);
}

// Over our own square on a desktop scaled by QT_SCALE_FACTOR: the pick into
// the background takes the device pixel under the pointer, exactly as the
// model paints it.
class ScaledScreenPickTest : public ScreenPickTest,
                             public ::testing::WithParamInterface<DeviceScale> {
 protected:
  std::optional<std::string> ScaleFactor() const override { return GetParam().text; }
  [[nodiscard]] DeviceScale Scale() const override { return GetParam(); }
};

TEST_P(ScaledScreenPickTest, PickOverTheSquareTakesTheModelPixel) {
  const Rect square = Square();
  const TColor hue = Hue();
  // Neighbouring device pixels of a row that the model paints differently.
  int column = 101;
  while (ModelSquarePixel(hue, column, square.width, 7, square.height) ==
         ModelSquarePixel(hue, column - 1, square.width, 7, square.height)) {
    ++column;
  }
  for (const int c : {column - 1, column}) {
    const TColor expected = ModelSquarePixel(hue, c, square.width, 7, square.height);
    StartByKey(Swatch::Background);
    ASSERT_TRUE(PickRuns());
    const Point at = Client().TopLeft() + square.At(c, 7);
    Mouse().GlideTo(at);
    Mouse().Click(at, Button::Left);
    EXPECT_TRUE(PickEnded());
    EXPECT_TRUE(ShowsSwatches(clWhite, expected))
        << "column " << c << " at scale " << GetParam().text;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreenPickTest,
                         ::testing::Values(DeviceScale{"One", "1", 1, 1},
                                           DeviceScale{"Two", "2", 2, 1}),
                         [](const ::testing::TestParamInfo<DeviceScale>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace huepick::e2e
