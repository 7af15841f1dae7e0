// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/PictureSurface.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace huepick {

namespace {

// Holds a picture's pixels in one block and draws lines into it. Every size change goes through
// Resize, which builds a new block and copies the overlap, so row pointers taken earlier no longer
// hold. Lines, sloping or straight, end in FillRowSpan, which clips them to the picture, and
// LineTo then calls the change callback if one is set.
std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

}  // namespace

PictureAllocationError::PictureAllocationError(int width, int height)
    : m_message("There is not enough memory for a picture of " + SizeText(width, height) + ".") {}

void PictureSurface::SetWidth(int width) { Resize(width, m_height); }

void PictureSurface::SetHeight(int height) { Resize(m_width, height); }

// Each side is a resize of its own, so if the second throws, the picture keeps its new width.
void PictureSurface::GrowToAtLeast(int width, int height) {
  if (m_width < width) {
    SetWidth(width);
  }
  if (m_height < height) {
    SetHeight(height);
  }
}

void PictureSurface::Resize(int width, int height) {
  if (width < 0 || height < 0) {
    throw std::invalid_argument("A picture cannot have a negative size.");
  }
  if (width == m_width && height == m_height) {
    return;
  }
  // Widened before multiplying, since the product of two int sides could overflow.
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width > kMaxSide || height > kMaxSide || pixels > m_maxPixels) {
    throw std::length_error("A picture cannot grow to " + SizeText(width, height) + ".");
  }
  // Whatever can throw comes before the members are assigned, which is what leaves the old picture
  // whole on failure.
  std::unique_ptr<PixelBlock> resized;
  if (pixels > 0) {
    try {
      resized = m_makeBlock(pixels);
    } catch (const std::bad_alloc&) {
      throw PictureAllocationError(width, height);
    }
  }
  // With either side 0 there is no block and words is null; the new sides are still recorded, so
  // setting the width of an empty picture and then its height works.
  std::uint32_t* words = resized ? resized->Words() : nullptr;
  const int keptWidth = std::min(width, m_width);
  const int keptHeight = std::min(height, m_height);
  // Rows are copied one by one because the row length changes: going from 4 to 6 columns, row 2
  // moves from word 8 to word 12.
  for (int row = 0; row < keptHeight; ++row) {
    std::copy_n(m_words + static_cast<std::ptrdiff_t>(row) * m_width, keptWidth,
                words + static_cast<std::ptrdiff_t>(row) * width);
  }
  m_block = std::move(resized);
  m_words = words;
  m_width = width;
  m_height = height;
}

// Shares the const overload's checks; the cast is valid because this object is not const here.
std::uint32_t* PictureSurface::ScanLine(int row) {
  return const_cast<std::uint32_t*>(std::as_const(*this).ScanLine(row));
}

const std::uint32_t* PictureSurface::ScanLine(int row) const {
  if (m_pixelFormat != pf32bit) {
    throw std::logic_error("Row access needs a 32-bit picture.");
  }
  if (row < 0 || row >= m_height) {
    throw std::out_of_range("Row " + std::to_string(row) + " is outside the picture.");
  }
  return m_words + static_cast<std::ptrdiff_t>(row) * m_width;
}

TColor PictureSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
    return clInvalidColour;
  }
  return ColourOfScanLinePixel(m_words[static_cast<std::size_t>(y) * m_width + x]);
}

void PictureSurface::MoveTo(int x, int y) {
  m_penX = x;
  m_penY = y;
}

void PictureSurface::LineTo(int x, int y) {
  if (y == m_penY && x != m_penX) {
    // The end point is left out in both directions: from 2 to 5 the span is 2..4, from 5 to 2 it
    // is 3..5.
    FillRowSpan(y, std::min(m_penX, x + 1), std::max(m_penX, x - 1));
  } else {
    // Bresenham, stopping one step short of the end point.
    const int dx = std::abs(x - m_penX);
    const int dy = -std::abs(y - m_penY);
    const int stepX = m_penX < x ? 1 : -1;
    const int stepY = m_penY < y ? 1 : -1;
    int error = dx + dy;
    int px = m_penX;
    int py = m_penY;
    // A line to the pen's own position skips this loop and paints nothing.
    while (px != x || py != y) {
      Plot(px, py);
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        px += stepX;
      }
      if (twice <= dx) {
        error += dx;
        py += stepY;
      }
    }
  }
  // The pen moves before the callback runs, so a callback that draws starts from the new position.
  m_penX = x;
  m_penY = y;
  if (m_onChange) {
    m_onChange();
  }
}

void PictureSurface::Plot(int x, int y) { FillRowSpan(y, x, x); }

// Paints columns fromX..toX of row y, clipped to the picture.
void PictureSurface::FillRowSpan(int y, int fromX, int toX) {
  if (y < 0 || y >= m_height) {
    return;
  }
  const int first = std::max(fromX, 0);
  const int last = std::min(toX, m_width - 1);
  if (first > last) {
    return;
  }
  std::fill_n(m_words + static_cast<std::ptrdiff_t>(y) * m_width + first, last - first + 1,
              m_penWord);
}

}  // namespace huepick
