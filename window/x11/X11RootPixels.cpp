// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/X11RootPixels.h"

#include <bit>

#include "window/x11/Xcb.h"

namespace huepick {

X11RootPixels::X11RootPixels(xcb_connection_t* connection, const xcb_screen_t& screen)
    : m_connection(connection),
      m_root(screen.root),
      m_bounds(0, 0, screen.width_in_pixels, screen.height_in_pixels) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  m_mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  if (const xcb_format_t* format = PixmapFormatOf(*setup, screen.root_depth)) {
    m_bitsPerPixel = format->bits_per_pixel;
    m_scanlinePad = format->scanline_pad;
  }
  if (const xcb_visualtype_t* visual = VisualOf(screen, screen.root_depth, screen.root_visual)) {
    m_redMask = visual->red_mask;
    m_greenMask = visual->green_mask;
    m_blueMask = visual->blue_mask;
  }
}

int X11RootPixels::ChannelOf(std::uint32_t pixel, std::uint32_t mask) const {
  if (mask == 0) {
    return 0;
  }
  const auto value = (pixel & mask) >> std::countr_zero(mask);
  const auto maximum = mask >> std::countr_zero(mask);
  // Exact for 8-bit channels; a narrower one is spread over 0 to 255.
  return static_cast<int>((value * 255 + maximum / 2) / maximum);
}

std::optional<QImage> X11RootPixels::Read(const QRect& area) const {
  if (m_bitsPerPixel % 8 != 0 || m_bitsPerPixel == 0 || m_bitsPerPixel > 32 || area.isEmpty()) {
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
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  const int bytesPerPixel = m_bitsPerPixel / 8;
  const int rowBits = area.width() * m_bitsPerPixel;
  const int rowBytes = (rowBits + m_scanlinePad - 1) / m_scanlinePad * m_scanlinePad / 8;
  if (xcb_get_image_data_length(reply.get()) < rowBytes * area.height()) {
    return std::nullopt;
  }
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * rowBytes;
    for (int x = 0; x < area.width(); ++x) {
      const std::uint8_t* bytes = row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
      std::uint32_t pixel = 0;
      for (int i = 0; i < bytesPerPixel; ++i) {
        const int shift = m_mostSignificantFirst ? 8 * (bytesPerPixel - 1 - i) : 8 * i;
        pixel |= static_cast<std::uint32_t>(bytes[i]) << shift;
      }
      image.setPixel(x, y,
                     qRgb(ChannelOf(pixel, m_redMask), ChannelOf(pixel, m_greenMask),
                          ChannelOf(pixel, m_blueMask)));
    }
  }
  return image;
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
