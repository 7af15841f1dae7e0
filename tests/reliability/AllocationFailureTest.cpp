// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Growing a picture past the memory the process may have, with the real
// allocator: a child process runs under an address-space limit.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AddressSpaceLimit.h"
#include "ExactModel.h"
#include "FakePlatform.h"
#include "Sanitizers.h"
#include "ScopedLastHueY.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::FakePlatform;
using testing::kAddressSanitizer;
using testing::LimitAddressSpace;
using testing::ModelHueRow;
using testing::ModelSquarePixel;
using testing::Require;

// Room for the picker at its stored size and for a picture of some tens of
// megabytes, but not for the gigabyte of a 16384 x 16384 one.
constexpr std::size_t kHeadroomBytes = std::size_t{256} << 20U;
// Allowed by the picture's own limits; only the allocator can refuse it.
constexpr ControlSize kHugeSquare = {16384, 16384};

std::vector<TColor> SquarePixels(const FakePlatform& platform) {
  std::vector<TColor> pixels;
  for (int y = 0; y < platform.colImgSize.Height; ++y) {
    for (int x = 0; x < platform.colImgSize.Width; ++x) {
      pixels.push_back(platform.colPicture.Pixel(x, y));
    }
  }
  return pixels;
}

// GIVEN a picker at its stored size with row 100 selected, WHEN the window
// grows so large that the square's picture cannot be had, THEN the error
// leaves the handler and row, caption and square stay; a resize back paints.
[[noreturn]] void GrowPastMemoryAndBack() {
  LimitAddressSpace(kHeadroomBytes);
  const testing::ScopedLastHueY lastHueY;
  FakePlatform platform;
  TMain main{platform};
  main.FormCreate(&main);
  main.FormResize(&main);
  main.HueImgMouseDown(&main, mbLeft, {ssLeft}, 0, 100);
  const std::string caption = platform.label2Caption;
  const int repaints = platform.colImgRepaints;
  const std::vector<TColor> square = SquarePixels(platform);

  platform.hueImgSize = {41, kHugeSquare.Height};
  platform.colImgSize = kHugeSquare;
  bool outOfMemory = false;
  try {
    main.FormResize(&main);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  Require(outOfMemory, "growing the square did not run out of memory");
  Require(LastHueY == 100, "the failed render moved LastHueY");
  Require(platform.label2Caption == caption, "the failed render changed Label2");
  Require(platform.colImgRepaints == repaints, "the failed render repainted the square");
  platform.colImgSize = {256, 256};
  Require(SquarePixels(platform) == square, "the failed render changed the square");

  platform.hueImgSize = {41, 256};
  main.FormResize(&main);
  Require(platform.colImgRepaints == repaints + 1, "the resize back did not paint");
  for (const int y : {0, 100, 255}) {
    for (const int x : {0, 128, 255}) {
      Require(platform.colPicture.Pixel(x, y) ==
                  ModelSquarePixel(ModelHueRow(100, 256), x, 256, y, 256),
              "the square painted after the resize back is wrong");
    }
  }
  std::fprintf(stderr, "recovered\n");
  std::_Exit(0);
}

TEST(AllocationFailureDeathTest, PictureTooLargeForMemoryFailsAndThePickerRecovers) {
  if (kAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer needs more address space than any limit leaves";
  }
  EXPECT_EXIT(GrowPastMemoryAndBack(), ::testing::ExitedWithCode(0), "recovered");
}

}  // namespace
}  // namespace huepick
