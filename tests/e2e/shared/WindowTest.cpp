// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using WindowTest = StartedPickerTest;

// The minimum holds for the window's own outer edge: the frame the window
// manager draws around it where it draws one (openbox), the surface where the
// compositor draws it outside (sway).
TEST_F(WindowTest, StopsAtTheMinimumOuterSizeWithAScrollBar) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(60));
  Desktop().RequestClientSize({100, 100});
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Client().width < kDesignClientSize.width;
  })) << "the window did not get any narrower";
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Desktop().OuterArea().Extent() == (Size{200, 200});
  })) << "the outer size is "
      << Desktop().OuterArea().Extent();

  // That narrow, the scroll bar shows as well.
  ParkPointer();
  int scrollBarHeight = 0;
  EXPECT_TRUE(ShowsWithScrollBar(60, scrollBarHeight));
}

TEST_F(WindowTest, ClosingEndsTheProgramWithCodeZeroAndNothingWritten) {
  EXPECT_TRUE(ClosesCleanly());
}

}  // namespace
}  // namespace huepick::e2e
