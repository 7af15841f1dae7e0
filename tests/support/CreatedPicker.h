// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "ScopedLastHueY.h"
#include "SquareSamples.h"
#include "core/Unit1.h"

namespace huepick::testing {

// A created picker on a fake window of the stored sizes.
class CreatedPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    main.FormCreate(&main);
    main.FormResize(&main);
  }

  void Resize(int hueHeight, int colWidth, int colHeight) {
    platform.hueImgSize = {41, hueHeight};
    platform.colImgSize = {colWidth, colHeight};
    main.FormResize(&main);
  }

  // Checks a few telling pixels of the square last painted, at `size`.
  void ExpectSquareFor(TColor hue, ControlSize size) {
    ExpectSquareSamples(platform.colPicture, hue, size.Width, size.Height);
  }

  void ExpectSquareFor(TColor hue) { ExpectSquareFor(hue, platform.colImgSize); }

  [[nodiscard]] int Renders() const { return platform.colImgRepaints; }

  ScopedLastHueY lastHueY;
  FakePlatform platform;
  TMain main{platform};
};

}  // namespace huepick::testing
