// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "Geometry.h"
#include "core/TColor.h"

namespace huepick::e2e {

// What one rectangle of the client area must show, pixel for pixel, worked
// out from the exact model of the pictures.
struct ExpectedPicture {
  std::string name;
  Rect area;  // client-area coordinates
  std::vector<TColor> pixels;

  [[nodiscard]] TColor At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * area.width + x];
  }

  // The part of the picture that lies inside `visible`.
  [[nodiscard]] ExpectedPicture ClippedTo(Rect visible) const;

  static ExpectedPicture HueBar(Rect bar);
  static ExpectedPicture ColourSquare(Rect square, TColor hue);
  static ExpectedPicture Filled(const std::string& name, Rect area, TColor colour);
};

std::string Describe(TColor colour);

}  // namespace huepick::e2e
