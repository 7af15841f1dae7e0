// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "Geometry.h"
#include "core/TColor.h"

namespace huepick::e2e {

// What one rectangle of the screen showed at one moment, in device pixels,
// row by row from its top-left corner; clInvalidColour where the rectangle
// reached past the screen. Every display server's captures take this form.
struct ClientImage {
  Size size;
  std::vector<TColor> pixels;

  [[nodiscard]] bool Contains(Point p) const {
    return Rect{0, 0, size.width, size.height}.Contains(p);
  }
  // The colour at `p`, clInvalidColour outside the image.
  [[nodiscard]] TColor At(Point p) const {
    return Contains(p) ? pixels[static_cast<std::size_t>(p.y) * size.width + p.x] : clInvalidColour;
  }
  friend bool operator==(const ClientImage&, const ClientImage&) = default;

  // The part of the image within `area`, clInvalidColour where it reaches past it.
  [[nodiscard]] ClientImage Cut(Rect area) const;

  // Writes a binary PPM; false if the file could not be written.
  bool WritePpm(const std::string& path) const;
};

}  // namespace huepick::e2e
