// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace huepick {

// A colour as 0x00BBGGRR: red in the low byte. The top byte is 0 for every
// colour the picker produces itself.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
// What a pixel read answers where the picture has no pixel.
inline constexpr TColor clInvalidColour = 0xFFFFFFFF;

constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFFU); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8U) & 0xFFU); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16U) & 0xFFU); }

constexpr TColor MakeColour(int red, int green, int blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8U) |
         (static_cast<TColor>(blue) << 16U);
}

// A word of a picture row is 0x00RRGGBB (blue first in memory); a TColor has
// red and blue the other way round.
constexpr std::uint32_t ScanLinePixel(int red, int green, int blue) {
  return (static_cast<std::uint32_t>(red) << 16U) | (static_cast<std::uint32_t>(green) << 8U) |
         static_cast<std::uint32_t>(blue);
}

constexpr std::uint32_t ScanLinePixelOf(TColor c) {
  return ScanLinePixel(RedOf(c), GreenOf(c), BlueOf(c));
}

constexpr TColor ColourOfScanLinePixel(std::uint32_t word) {
  return MakeColour(static_cast<int>((word >> 16U) & 0xFFU), static_cast<int>((word >> 8U) & 0xFFU),
                    static_cast<int>(word & 0xFFU));
}

}  // namespace huepick
