// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "core/PixelBlock.h"
#include "core/TColor.h"

namespace huepick {

enum TPixelFormat : std::uint8_t { pfDevice, pf32bit };

// Memory for a picture could not be had. Still a bad_alloc, but one that tells
// the user what size was asked for.
class PictureAllocationError : public std::bad_alloc {
 public:
  PictureAllocationError(int width, int height);
  [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

 private:
  std::string m_message;
};

// The picture of an image control: a 32-bit bitmap whose rows lie top-down in
// one block, each row Width() words of 0x00RRGGBB. It starts empty. Resizing
// keeps every old pixel in its place and fills new area with black; a size the
// limits do not allow, or memory that cannot be had, throws and leaves the
// picture as it was.
class PictureSurface {
 public:
  static constexpr int kMaxSide = 32767;
  static constexpr std::size_t kDefaultMaxPixels = std::size_t{1} << 28U;

  PictureSurface() = default;

  [[nodiscard]] TPixelFormat PixelFormat() const { return m_pixelFormat; }
  void SetPixelFormat(TPixelFormat format) { m_pixelFormat = format; }

  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }
  void SetWidth(int width);
  void SetHeight(int height);
  // Widens, then heightens, where the picture is smaller; never shrinks it.
  void GrowToAtLeast(int width, int height);

  // Tests lower this to make growing fail on purpose.
  void SetMaxPixels(std::size_t maxPixels) { m_maxPixels = maxPixels; }

  // Where the words of every later size go; on the heap until this is set.
  void SetBlockMaker(PixelBlockMaker maker) { m_makeBlock = std::move(maker); }
  // The words' memory; null while the picture is empty.
  [[nodiscard]] const PixelBlock* Block() const { return m_block.get(); }

  // Row 0 is the top row. Requires pf32bit and 0 <= row < Height().
  [[nodiscard]] std::uint32_t* ScanLine(int row);
  [[nodiscard]] const std::uint32_t* ScanLine(int row) const;

  // The whole block, for showing it without a copy; the address changes when
  // the picture grows.
  [[nodiscard]] const std::uint32_t* Bits() const { return m_words; }

  // The colour at (x, y), or clInvalidColour where the picture has no pixel.
  [[nodiscard]] TColor Pixel(int x, int y) const;

  void SetPenColor(TColor colour) { m_penWord = ScanLinePixelOf(colour); }
  void MoveTo(int x, int y);
  // Draws from the pen position towards (x, y), leaving (x, y) itself
  // unpainted, and tells the owner that the picture changed.
  void LineTo(int x, int y);

  void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

 private:
  void Resize(int width, int height);
  void Plot(int x, int y);
  void FillRowSpan(int y, int fromX, int toX);

  TPixelFormat m_pixelFormat = pfDevice;
  int m_width = 0;
  int m_height = 0;
  std::size_t m_maxPixels = kDefaultMaxPixels;
  PixelBlockMaker m_makeBlock = MakeHeapPixelBlock;
  std::unique_ptr<PixelBlock> m_block;
  std::uint32_t* m_words = nullptr;
  std::uint32_t m_penWord = 0;
  int m_penX = 0;
  int m_penY = 0;
  std::function<void()> m_onChange;
};

}  // namespace huepick
