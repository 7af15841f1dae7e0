// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <span>

#include <QImage>
#include <QSize>

namespace huepick {

// How an X server lays out pixels of one depth and visual in a ZPixmap image
// (GetImage's answer, shared memory it reads), as its setup says: in the
// server's byte order, which need not be this CPU's.
struct ZPixmapLayout {
  int BitsPerPixel = 0;
  int ScanlinePad = 0;
  bool MostSignificantFirst = false;
  bool TrueColour = false;
  std::uint32_t RedMask = 0;
  std::uint32_t GreenMask = 0;
  std::uint32_t BlueMask = 0;
};

// Pixels of `depth` and `visual` on any of the server's screens; a layout of
// 0 bits where the server has no such visual.
[[nodiscard]] ZPixmapLayout ZPixmapLayoutOf(const xcb_setup_t& setup, std::uint8_t depth,
                                            xcb_visualid_t visual);

// The image of `size` that `data` holds in that layout, or nothing where its
// pixels are not whole bytes or the data is too short.
[[nodiscard]] std::optional<QImage> DecodeZPixmap(const ZPixmapLayout& layout,
                                                  std::span<const std::uint8_t> data, QSize size);

// Whether the picture's words, 0x00RRGGBB in this CPU's byte order, are pixels
// of that layout just as they are.
[[nodiscard]] bool TakesScanLineWords(const ZPixmapLayout& layout);

}  // namespace huepick
