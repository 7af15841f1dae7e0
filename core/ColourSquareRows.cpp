#include "ColourSquareRows.h"

#include <bit>
#include <cmath>

namespace huepick {

namespace {

// Half a unit in the last place of a 64-bit significand, for values just
// below the whole number n >= 1.
double HalfUlp64Below(int n) {
  return std::ldexp(1.0, std::bit_width(static_cast<unsigned>(n - 1)) - 65);
}

// trunc(round64(a * b)) for exact non-negative doubles a and b whose product
// is below 256. The double product can only land on a whole number that the
// exact product falls short of; the fma residual tells whether a 64-bit
// significand would still round up to it.
int TruncRounded64Product(double a, double b) {
  const double product = a * b;
  const double whole = std::floor(product);
  const int truncated = static_cast<int>(whole);
  if (product == whole && truncated > 0) {
    const double shortfall = -std::fma(a, b, -product);
    if (shortfall > HalfUlp64Below(truncated)) {
      return truncated - 1;
    }
  }
  return truncated;
}

}  // namespace

ColourSquareRows::ColourSquareRows(TColor hue, int width, int height)
    : m_width(width), m_height(height), m_columnBlends(static_cast<std::size_t>(width) * 3) {
  const int channels[3] = {RedOf(hue), GreenOf(hue), BlueOf(hue)};
  for (int c = 0; c < width; ++c) {
    const double s = static_cast<float>(c) / static_cast<float>(width);
    for (int k = 0; k < 3; ++k) {
      m_columnBlends[static_cast<std::size_t>(c) * 3 + k] = channels[k] * s + (1.0 - s) * 255.0;
    }
  }
}

void ColourSquareRows::PaintRow(int row, std::uint32_t* words) const {
  const double v = static_cast<float>(row) / static_cast<float>(m_height);
  const double darken = 1.0 - v;
  const double* blend = m_columnBlends.data();
  for (int c = 0; c < m_width; ++c, blend += 3) {
    words[c] = ScanLinePixel(TruncRounded64Product(blend[0], darken),
                             TruncRounded64Product(blend[1], darken),
                             TruncRounded64Product(blend[2], darken));
  }
}

}  // namespace huepick
