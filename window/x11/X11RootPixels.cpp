// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/X11RootPixels.h"

#include <cstddef>

#include "window/x11/Xcb.h"

namespace huepick {

X11RootPixels::X11RootPixels(xcb_connection_t* connection, const xcb_screen_t& screen)
    : m_connection(connection),
      m_root(screen.root),
      m_bounds(0, 0, screen.width_in_pixels, screen.height_in_pixels),
      m_layout(ZPixmapLayoutOf(*xcb_get_setup(connection), screen.root_depth, screen.root_visual)) {
}

std::optional<QImage> X11RootPixels::Read(const QRect& area) const {
  if (area.isEmpty()) {
    return std::nullopt;
  }
  const xcb_get_image_cookie_t cookie = xcb_get_image(
      m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<std::int16_t>(area.x()),
      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
      static_cast<std::uint16_t>(area.height()), ~0U);
  const auto reply = Owned(xcb_get_image_reply(m_connection, cookie, nullptr));
  if (!reply) {
    return std::nullopt;
  }
  return DecodeZPixmap(m_layout,
                       {xcb_get_image_data(reply.get()),
                        static_cast<std::size_t>(xcb_get_image_data_length(reply.get()))},
                       area.size());
}

std::optional<TColor> X11RootPixels::Pixel(int x, int y) const {
  if (!m_bounds.contains(x, y)) {
    return std::nullopt;
  }
  const std::optional<QImage> image = Read(QRect(x, y, 1, 1));
  if (!image) {
    return std::nullopt;
  }
  const QRgb rgb = image->pixel(0, 0);
  return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QImage X11RootPixels::Area(const QRect& area) const {
  QImage image(area.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QRect shown = area & m_bounds;
  if (const std::optional<QImage> part = Read(shown)) {
    for (int y = 0; y < part->height(); ++y) {
      for (int x = 0; x < part->width(); ++x) {
        image.setPixel(shown.x() - area.x() + x, shown.y() - area.y() + y, part->pixel(x, y));
      }
    }
  }
  return image;
}

}  // namespace huepick
