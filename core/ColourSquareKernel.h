// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace huepick {

// One channel of one row. Along a row a channel only steps down: from `top`
// at column 0 to `bottom` at the last column, one level at a time, each at its
// drop column, the first column below that level.
struct ChannelLevels {
  // X * s + (1 - s) * 255 per column, and 1 - v of the row: the channel is
  // trunc(round64(blends[c] * darken)).
  const double* blends = nullptr;
  double darken = 0;
  int top = 0;
  int bottom = 0;
  // Where level `top` is left, as a real-valued column in 32.32 fixed point,
  // and how much that grows per level down; within 1e-6 of a column of the
  // true values. The drop column is the next whole column after it. Both are
  // 0 for a channel that never drops (bottom == top).
  std::int64_t estimate = 0;
  std::int64_t step = 0;
};

// Bytes a channel plane needs beyond its width: runs are filled whole vectors
// at a time, up to this many bytes at once. Planes start on this boundary too.
inline constexpr int kPlanePadding = 256;

// The colour square kernel's steps, in the fastest instructions this CPU has,
// chosen at run time (Highway's dynamic dispatch). Every choice writes the
// same words.

// Fills a channel's plane: one byte per column, counting the levels dropped
// since column 0. A plane of zeros stays so for a channel that never drops.
void FillColourSquarePlane(const ChannelLevels& levels, std::uint8_t* plane, int width);

// Subtracts three planes, interleaved, from `first`, the word of column 0,
// into the row's words; streamed past the cache if `stream`, which pays off
// only for pictures far larger than the cache.
void InterleaveColourSquareRow(std::uint32_t first, const std::uint8_t* red,
                               const std::uint8_t* green, const std::uint8_t* blue,
                               std::uint32_t* words, int width, bool stream);

// Orders the rows' streamed stores before whatever reads the picture next.
// Once per picture: fencing every row would stall each until its stores drained.
void FinishStreamedRows();

// The instructions the kernel paints with, such as "AVX2" or "NEON".
[[nodiscard]] const char* ColourSquareKernelName();

}  // namespace huepick
