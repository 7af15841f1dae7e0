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
    EXPECT_LE(window.frame.left, window.client.left);
    EXPECT_GE(window.frame.left + window.frame.width, window.client.left + window.client.width);
    EXPECT_EQ(window.frame.top + window.frame.height, window.client.top + window.client.height)
        << "Breeze draws no border below the client area";
  }
}

}  // namespace
}  // namespace huepick::kwin
