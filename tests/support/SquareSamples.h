// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "ExactModel.h"
#include "core/PictureSurface.h"

namespace huepick::testing {

// Checks the corners and two inner pixels of a width x height colour square
// painted for `hue`: enough to tell which hue and size it was painted for.
inline void ExpectSquareSamples(const PictureSurface& picture, TColor hue, int width, int height) {
  for (const auto& [c, r] :
       {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{width / 2, height / 3},
        std::pair{width / 3, height / 2}, std::pair{width - 1, height - 1}}) {
    EXPECT_EQ(picture.Pixel(c, r), ModelSquarePixel(hue, c, width, r, height))
        << "at (" << c << ", " << r << ") of " << width << " x " << height;
  }
}

}  // namespace huepick::testing
