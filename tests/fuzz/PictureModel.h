// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <vector>

#include "ExactModel.h"
#include "core/TColor.h"

namespace huepick::testing {

// One painting of a whole control area; `hue` only matters for the square.
struct Painting {
  int width = 0;
  int height = 0;
  TColor hue = 0;
};

// The row colour of a bar of any height. A bar under six rows has empty
// segments; a row there takes its segment's first stop, which is row k of a
// six-row bar.
inline TColor ModelBarRow(int y, int height) {
  const std::int64_t k = 6 * std::int64_t{y} / height;
  if (k * height / 6 == (k + 1) * height / 6) {
    return ModelHueRow(static_cast<int>(k), 6);
  }
  return ModelHueRow(y, height);
}

inline TColor ModelBarPixel(const Painting& painting, int /*x*/, int y) {
  return ModelBarRow(y, painting.height);
}

inline TColor ModelSquarePaintingPixel(const Painting& painting, int x, int y) {
  return ModelSquarePixel(painting.hue, x, painting.width, y, painting.height);
}

// What a picture must hold: its size, grown by the same two steps as the
// real one under the same limits, and the paintings still visible in it, each
// covering the top-left corner of the ones before. Area no painting reached
// is black.
class PictureModel {
 public:
  using PixelOf = TColor (*)(const Painting&, int x, int y);

  // The largest side a picture supports.
  static constexpr int kMaxSide = 32767;

  PictureModel(std::size_t maxPixels, PixelOf pixelOf)
      : m_maxPixels(maxPixels), m_pixelOf(pixelOf) {}

  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }

  // Widens, then heightens; false where a step is refused, with the steps
  // before it kept.
  bool GrowToAtLeast(int width, int height) {
    if (m_width < width) {
      if (!Allows(width, m_height)) {
        return false;
      }
      m_width = width;
    }
    if (m_height < height) {
      if (!Allows(m_width, height)) {
        return false;
      }
      m_height = height;
    }
    return true;
  }

  void Paint(const Painting& painting) {
    if (painting.width <= 0 || painting.height <= 0) {
      return;
    }
    std::erase_if(m_paintings, [&](const Painting& earlier) {
      return earlier.width <= painting.width && earlier.height <= painting.height;
    });
    m_paintings.push_back(painting);
  }

  [[nodiscard]] TColor Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
      return clInvalidColour;
    }
    for (auto it = m_paintings.rbegin(); it != m_paintings.rend(); ++it) {
      if (x < it->width && y < it->height) {
        return m_pixelOf(*it, x, y);
      }
    }
    return clBlack;
  }

 private:
  [[nodiscard]] bool Allows(int width, int height) const {
    return width <= kMaxSide && height <= kMaxSide &&
           static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= m_maxPixels;
  }

  std::size_t m_maxPixels;
  PixelOf m_pixelOf;
  int m_width = 0;
  int m_height = 0;
  std::vector<Painting> m_paintings;
};

}  // namespace huepick::testing
