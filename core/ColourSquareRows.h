#pragma once

#include <cstdint>
#include <vector>

#include "TColor.h"

namespace huepick {

// The colour square for one hue, width x height, computed a row at a time.
// Pixel (c, r) has, per channel X of the hue,
//   trunc(round64((X * s + (1 - s) * 255) * (1 - v)))
// with s = c / width and v = r / height in single precision, and round64 the
// rounding to a 64-bit significand, ties to even.
class ColourSquareRows {
 public:
  ColourSquareRows(TColor hue, int width, int height);

  // Writes the `width` words of row `row` (0 <= row < height).
  void PaintRow(int row, std::uint32_t* words) const;

 private:
  int m_width;
  int m_height;
  // X * s + (1 - s) * 255 per column, red, green and blue interleaved; exact
  // in double for every size a picture may have.
  std::vector<double> m_columnBlends;
};

}  // namespace huepick
