// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ColourSquareKernel.h"
#include "core/TColor.h"

namespace huepick {

// The colour square for one hue, width x height, computed a row at a time.
// Pixel (c, r) has, per channel X of the hue,
//   trunc(round64((X * s + (1 - s) * 255) * (1 - v)))
// with s = c / width and v = r / height in single precision, and round64 the
// rounding to a 64-bit significand, ties to even.
//
// Along a row every channel only steps down, at most 255 times, so a row is
// painted from the columns where each channel drops a level rather than pixel
// by pixel: each channel fills a plane of bytes in runs, and the planes are
// interleaved into the row's words.
class ColourSquareRows {
 public:
  ColourSquareRows(TColor hue, int width, int height);
  ColourSquareRows(const ColourSquareRows&) = delete;
  ColourSquareRows& operator=(const ColourSquareRows&) = delete;
  // Orders the streamed stores before whatever reads the picture next.
  ~ColourSquareRows();

  // Writes the `width` words of row `row` (0 <= row < height).
  void PaintRow(int row, std::uint32_t* words);

  // Whether a picture of `pictureBytes` is written past a last-level cache
  // of `cacheBytes` (0 where unknown). Streamed stores pay off only where the
  // picture would not stay in the cache anyway: the copy to the screen reads
  // it back right after.
  [[nodiscard]] static bool StreamsPicture(std::int64_t pictureBytes, std::int64_t cacheBytes);

 private:
  // A hue channel value; equal channels share one plane.
  struct Channel {
    int hue = 0;
    // X * s + (1 - s) * 255 per column: exact in double, non-increasing.
    std::vector<double> blends;
  };

  [[nodiscard]] std::uint8_t* Plane(std::size_t channel);
  // The channel's levels along a row darkened by `darken`, from `top` at column 0.
  [[nodiscard]] ChannelLevels LevelsOf(const Channel& channel, double darken, int top) const;

  int m_width;
  int m_height;
  bool m_stream;
  std::vector<Channel> m_channels;
  // Which of m_channels red, green and blue are.
  std::array<std::size_t, 3> m_channelOf{};
  std::vector<std::uint8_t> m_planes;
  std::size_t m_planeStride = 0;
};

}  // namespace huepick
