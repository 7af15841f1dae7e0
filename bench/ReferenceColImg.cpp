// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ReferenceColImg.h"

#include <cstddef>

namespace huepick::bench {

void ReferenceColImg(TColor hue, int width, int height, std::uint32_t* pixels) {
  const long double red = RedOf(hue);
  const long double green = GreenOf(hue);
  const long double blue = BlueOf(hue);
  for (int r = 0; r < height; ++r) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r) * width;
    for (int c = 0; c < width; ++c) {
      const long double s = static_cast<float>(c) / static_cast<float>(width);
      const long double v = static_cast<float>(r) / static_cast<float>(height);
      const auto channel = [&](long double x) {
        return static_cast<int>((x * s + (1.0L - s) * 255.0L) * (1.0L - v));
      };
      row[c] = ScanLinePixel(channel(red), channel(green), channel(blue));
    }
  }
}

}  // namespace huepick::bench
