// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <utility>

#include "PlasmaPickerTest.h"

namespace huepick::kwin {
namespace {

using FrameTest = PlasmaPickerTest;

// Breeze's frame lies around the client area, its title bar above it, at the
// stored size and at the minimum, where every pixel of the client area still
// shows what the program drew (the shared WindowTest compares them).
TEST_F(FrameTest, BreezeFrameLiesAroundTheClientAreaAndCoversNoneOfIt) {
  // Below the minimum, the client area stops at it.
  const std::pair<Size, Size> sizes[] = {{e2e::kDesignClientSize, e2e::kDesignClientSize},
                                         {Size{100, 100}, Size{200, 200}}};
  for (const auto& [requested, shown] : sizes) {
    Desktop().RequestClientSize(requested);
    ASSERT_TRUE(ClientSizeBecomes(shown));
    const KWin::Window window = Plasma().Window();
    EXPECT_LT(window.frame.top, window.client.top) << "no title bar above the client area";
    // The same border on three sides: none on KWin 5.27, a pixel on KWin 6.
    const int border = window.client.left - window.frame.left;
    EXPECT_GE(border, 0);
    EXPECT_EQ(window.frame.left + window.frame.width - (window.client.left + window.client.width),
              border)
        << "Breeze's border on the right is not the one on the left";
    EXPECT_EQ(window.frame.top + window.frame.height - (window.client.top + window.client.height),
              border)
        << "Breeze's border below the client area is not the one beside it";
  }
}

}  // namespace
}  // namespace huepick::kwin
