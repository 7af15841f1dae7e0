// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <optional>

#include <QImage>
#include <QRect>

#include "core/TColor.h"
#include "window/x11/ZPixmap.h"

namespace huepick {

// Reads pixels off an X screen's root window as the X server holds them,
// whatever is on top: GetImage in the server's own byte order and channel
// masks, so a 24-bit pixel comes back bit for bit.
class X11RootPixels {
 public:
  X11RootPixels(xcb_connection_t* connection, const xcb_screen_t& screen);

  [[nodiscard]] QRect Bounds() const { return m_bounds; }

  // The pixel at (x, y) in device pixels of the root, or nothing off the screen.
  [[nodiscard]] std::optional<TColor> Pixel(int x, int y) const;

  // The part of `area` on the screen, the rest transparent.
  [[nodiscard]] QImage Area(const QRect& area) const;

 private:
  [[nodiscard]] std::optional<QImage> Read(const QRect& area) const;

  xcb_connection_t* m_connection;
  xcb_window_t m_root;
  QRect m_bounds;
  ZPixmapLayout m_layout;
};

}  // namespace huepick
