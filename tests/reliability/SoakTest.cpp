// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <iostream>

#include "FakePlatform.h"
#include "Sanitizers.h"
#include "ScopedLastHueY.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::FakePlatform;
using testing::kAddressSanitizer;

// Resident memory of this process in KiB.
std::size_t ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  std::size_t totalPages = 0;
  std::size_t residentPages = 0;
  statm >> totalPages >> residentPages;
  return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

struct Layout {
  ControlSize hueImg;
  ControlSize colImg;
};

// Small controls, so that a hundred thousand renders take seconds; bars under
// six rows and one-pixel squares among them.
constexpr std::array<Layout, 5> kLayouts = {{{{8, 48}, {24, 24}},
                                             {{8, 32}, {32, 16}},
                                             {{6, 5}, {5, 6}},
                                             {{8, 1}, {1, 1}},
                                             {{8, 64}, {16, 32}}}};
constexpr int kRounds = 100;
constexpr int kMovesPerDrag = 1000;
constexpr int kWarmUpRounds = 2 * static_cast<int>(kLayouts.size());
// A few pages for the allocator's own bookkeeping; a leak of even one
// caption per move would be megabytes.
constexpr std::size_t kSlackKiB = 64;

bool Inside(ControlSize size, int x, int y) {
  return x >= 0 && y >= 0 && x < size.Width && y < size.Height;
}

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Apply(kLayouts[0]);
    main.FormCreate(&main);
  }

  void Apply(const Layout& layout) {
    platform.hueImgSize = layout.hueImg;
    platform.colImgSize = layout.colImg;
  }

  // A resize, then a left drag over the bar and a drag over the square, both
  // wandering a little outside their controls.
  void Round(int round) {
    Apply(kLayouts[static_cast<std::size_t>(round) % kLayouts.size()]);
    main.FormResize(&main);
    const ControlSize bar = platform.hueImgSize;
    for (int i = 0; i < kMovesPerDrag; ++i) {
      const int x = i % (bar.Width + 4) - 2;
      const int y = (i * 7 + round) % (bar.Height + 6) - 3;
      main.HueImgMouseMove(&main, {ssLeft}, x, y);
      if (Inside(bar, x, y)) {
        expectedLastHueY = y;
      }
    }
    const ControlSize square = platform.colImgSize;
    const TShiftState button = round % 2 == 0 ? TShiftState{ssLeft} : TShiftState{ssRight};
    for (int i = 0; i < kMovesPerDrag; ++i) {
      main.ColImgMouseMove(&main, button, i % (square.Width + 4) - 2,
                           (i * 5 + round) % (square.Height + 4) - 2);
    }
  }

  testing::ScopedLastHueY lastHueY;
  FakePlatform platform;
  TMain main{platform};
  std::int32_t expectedLastHueY = 0;
};

TEST_F(SoakTest, LongDragsBetweenResizesKeepMemoryFlat) {
  // The first reading pages in the reading code itself.
  std::size_t warmKiB = ResidentKiB();
  for (int round = 0; round < kRounds; ++round) {
    if (round == kWarmUpRounds) {
      warmKiB = ResidentKiB();
    }
    Round(round);
  }
  const std::size_t afterKiB = ResidentKiB();
  RecordProperty("ResidentKiBAfterWarmUp", static_cast<int>(warmKiB));
  RecordProperty("ResidentKiBAfterSoak", static_cast<int>(afterKiB));
  std::cout << "resident memory: " << warmKiB << " KiB after warm-up, " << afterKiB << " KiB after "
            << kRounds * kMovesPerDrag << " moves on each control\n";

  EXPECT_EQ(LastHueY, expectedLastHueY);
  // Never shrunk, never grown past the largest layout.
  EXPECT_EQ(platform.huePicture.Width(), 8);
  EXPECT_EQ(platform.huePicture.Height(), 64);
  EXPECT_EQ(platform.colPicture.Width(), 32);
  EXPECT_EQ(platform.colPicture.Height(), 32);
  if (!kAddressSanitizer) {
    EXPECT_LE(afterKiB, warmKiB + kSlackKiB);
  }
}

}  // namespace
}  // namespace huepick
