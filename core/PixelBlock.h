// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace huepick {

// The memory that holds a picture's words, zero-filled when made: on the
// heap, or wherever the window wants it, such as memory the display server
// reads from too.
class PixelBlock {
 public:
  PixelBlock() = default;
  PixelBlock(const PixelBlock&) = delete;
  PixelBlock& operator=(const PixelBlock&) = delete;
  virtual ~PixelBlock() = default;

  [[nodiscard]] virtual std::uint32_t* Words() = 0;
};

// Makes a block of `words` words (more than 0); throws std::bad_alloc when
// the memory cannot be had.
using PixelBlockMaker = std::function<std::unique_ptr<PixelBlock>(std::size_t words)>;

// A block on the heap.
[[nodiscard]] std::unique_ptr<PixelBlock> MakeHeapPixelBlock(std::size_t words);

}  // namespace huepick
