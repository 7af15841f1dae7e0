// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/PixelBlock.h"

namespace huepick {

namespace {

// Owns a zero-filled heap array of words and frees it with the block; make_unique clears the
// array, which is why area added to a picture comes out black.
class HeapPixelBlock final : public PixelBlock {
 public:
  explicit HeapPixelBlock(std::size_t words) : m_words(std::make_unique<std::uint32_t[]>(words)) {}

  std::uint32_t* Words() override { return m_words.get(); }

 private:
  std::unique_ptr<std::uint32_t[]> m_words;
};

}  // namespace

std::unique_ptr<PixelBlock> MakeHeapPixelBlock(std::size_t words) {
  return std::make_unique<HeapPixelBlock>(words);
}

}  // namespace huepick
