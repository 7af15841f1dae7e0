// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "X11PickerTest.h"
// After gtest, whose names Xlib's macros would replace.
#include "XConnection.h"

namespace huepick::e2e {
namespace {

// On X11 the square reaches the screen from memory the server reads, past
// Qt's backing store, which keeps the square Qt itself last painted. Whatever
// has Qt show the window from its backing store again must show the newest.
class SharedSquareTest : public X11StartedPickerTest {
 protected:
  // Another client's window over the square, shown and taken away again:
  // the server then asks the program for what it uncovers.
  void CoverSquare() {
    XConnection& x = Session().X();
    Display* display = x.Get();
    const Point at = OnSquare(0, 0);
    const Rect square = Layout().ColImg();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const ::Window cover =
        XCreateWindow(display, x.Root(), at.x, at.y, static_cast<unsigned>(square.width),
                      static_cast<unsigned>(square.height), 0, CopyFromParent, InputOutput, nullptr,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    x.Sync();
    XDestroyWindow(display, cover);
    x.Sync();
  }
};

TEST_F(SharedSquareTest, UncoveredSquareShowsTheLastHue) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(40));
  ASSERT_NO_FATAL_FAILURE(SelectRow(200));
  CoverSquare();
  EXPECT_TRUE(ShowsRowSelected(200));
}

}  // namespace
}  // namespace huepick::e2e
