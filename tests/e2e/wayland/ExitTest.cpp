// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

class ExitTest : public WaylandPickerTest {
 protected:
  // The swatches are enough to tell that the window is up.
  [[nodiscard]] std::vector<ExpectedPicture> AwaitedAtStart() const override {
    return {Foreground(clWhite), Background(clBlack)};
  }
};

constexpr int kCloses = 50;

// Teardown raced Qt's Wayland event thread once a pointer had entered the
// window, so every run puts the pointer over it and presses before closing.
TEST_F(ExitTest, FiftyClosesInARowEachEndWithCodeZeroAndNothingOnStderr) {
  for (int run = 1; run <= kCloses; ++run) {
    if (run > 1) {
      ASSERT_NO_FATAL_FAILURE(StartProgram("huepick-" + std::to_string(run) + ".log"));
    }
    const Rect client = Client();
    Mouse().MoveTo(client.TopLeft() + Point{client.width / 2, client.height / 2});
    Mouse().Click(client.TopLeft() + Point{client.width - 40, 100}, Button::Left);
    ASSERT_TRUE(ClosesCleanly()) << "run " << run << " of " << kCloses;
    ASSERT_EQ(Desktop().ProgramOutput(), "") << "run " << run << " of " << kCloses;
  }
}

}  // namespace
}  // namespace huepick::wayland
