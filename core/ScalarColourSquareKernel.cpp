// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/ScalarColourSquareKernel.h"

#include <algorithm>

#include "core/DropColumn.h"
#include "core/TColor.h"

namespace huepick {

// Builds a row in two passes: each channel's plane is filled with how far it has dropped from its
// top level, in runs ending at the columns DropColumn gives, then the three planes are combined
// into words.
void FillPlaneScalar(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  std::uint8_t dropped = 0;
  int start = 0;
  std::int64_t estimate = levels.estimate;
  for (int level = levels.top; level > levels.bottom; --level, estimate += levels.step) {
    const int column = DropColumn(levels, width, level, estimate);
    std::fill(plane + start, plane + column, dropped);
    start = column;
    ++dropped;
  }
  std::fill(plane + start, plane + width, dropped);
}

void InterleaveScalar(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                      const std::uint8_t* blue, std::uint32_t* words, int from, int end) {
  for (int c = from; c < end; ++c) {
    // One subtraction serves all three channels as long as no drop exceeds its channel in first,
    // or it would borrow from the next: 0x00FF8040 less drops 1, 2, 3 gives 0x00FE7E3D.
    words[c] = first - ScanLinePixel(red[c], green[c], blue[c]);
  }
}

}  // namespace huepick
