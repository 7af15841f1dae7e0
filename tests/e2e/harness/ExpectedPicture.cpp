// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ExpectedPicture.h"

#include <algorithm>
#include <sstream>

#include "ExactModel.h"

namespace huepick::e2e {

using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

ExpectedPicture ExpectedPicture::ClippedTo(Rect visible) const {
  const int left = std::max(area.left, visible.left);
  const int top = std::max(area.top, visible.top);
  const int right = std::min(area.left + area.width, visible.left + visible.width);
  const int bottom = std::min(area.top + area.height, visible.top + visible.height);
  ExpectedPicture clipped{name + ", the part in " + std::to_string(visible.width) + " x " +
                              std::to_string(visible.height),
                          {left, top, std::max(right - left, 0), std::max(bottom - top, 0)},
                          {}};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      clipped.pixels.push_back(At(x - area.left, y - area.top));
    }
  }
  return clipped;
}

ExpectedPicture ExpectedPicture::HueBar(Rect bar) {
  ExpectedPicture picture{
      "hue bar " + std::to_string(bar.width) + " x " + std::to_string(bar.height), bar, {}};
  picture.pixels.reserve(static_cast<std::size_t>(bar.width) * bar.height);
  for (int y = 0; y < bar.height; ++y) {
    picture.pixels.insert(picture.pixels.end(), bar.width, ModelHueRow(y, bar.height));
  }
  return picture;
}

ExpectedPicture ExpectedPicture::ColourSquare(Rect square, TColor hue) {
  ExpectedPicture picture{"colour square " + std::to_string(square.width) + " x " +
                              std::to_string(square.height) + " for hue " + Describe(hue),
                          square,
                          {}};
  picture.pixels.reserve(static_cast<std::size_t>(square.width) * square.height);
  for (int r = 0; r < square.height; ++r) {
    for (int c = 0; c < square.width; ++c) {
      picture.pixels.push_back(ModelSquarePixel(hue, c, square.width, r, square.height));
    }
  }
  return picture;
}

ExpectedPicture ExpectedPicture::Filled(const std::string& name, Rect area, TColor colour) {
  return {name + " in " + Describe(colour), area,
          std::vector<TColor>(static_cast<std::size_t>(area.width) * area.height, colour)};
}

std::string Describe(TColor colour) {
  std::ostringstream out;
  out << "(" << RedOf(colour) << ", " << GreenOf(colour) << ", " << BlueOf(colour) << ")";
  return out.str();
}

}  // namespace huepick::e2e
