// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/ZPixmap.h"

#include <bit>
#include <cstddef>

#include "window/x11/Xcb.h"

namespace huepick {

namespace {

std::uint8_t NativeImageOrder() {
  return std::endian::native == std::endian::big ? XCB_IMAGE_ORDER_MSB_FIRST
                                                 : XCB_IMAGE_ORDER_LSB_FIRST;
}

int ChannelOf(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) {
    return 0;
  }
  const auto value = (pixel & mask) >> std::countr_zero(mask);
  const auto maximum = mask >> std::countr_zero(mask);
  // Exact for 8-bit channels; a narrower one is spread over 0 to 255.
  return static_cast<int>((value * 255 + maximum / 2) / maximum);
}

}  // namespace

ZPixmapLayout ZPixmapLayoutOf(const xcb_setup_t& setup, std::uint8_t depth, xcb_visualid_t visual) {
  const xcb_format_t* format = PixmapFormatOf(setup, depth);
  if (format == nullptr) {
    return ZPixmapLayout{};
  }
  for (auto screen = xcb_setup_roots_iterator(&setup); screen.rem != 0; xcb_screen_next(&screen)) {
    if (const xcb_visualtype_t* type = VisualOf(*screen.data, depth, visual)) {
      return ZPixmapLayout{
          .BitsPerPixel = format->bits_per_pixel,
          .ScanlinePad = format->scanline_pad,
          .MostSignificantFirst = setup.image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST,
          .TrueColour = type->_class == XCB_VISUAL_CLASS_TRUE_COLOR,
          .RedMask = type->red_mask,
          .GreenMask = type->green_mask,
          .BlueMask = type->blue_mask};
    }
  }
  return ZPixmapLayout{};
}

std::optional<QImage> DecodeZPixmap(const ZPixmapLayout& layout, std::span<const std::uint8_t> data,
                                    QSize size) {
  const int bits = layout.BitsPerPixel;
  if (bits % 8 != 0 || bits == 0 || bits > 32 || layout.ScanlinePad <= 0 || size.isEmpty()) {
    return std::nullopt;
  }
  const int bytesPerPixel = bits / 8;
  const int rowBits = size.width() * bits;
  const int pad = layout.ScanlinePad;
  const auto rowBytes = static_cast<std::size_t>((rowBits + pad - 1) / pad * pad / 8);
  if (data.size() < rowBytes * static_cast<std::size_t>(size.height())) {
    return std::nullopt;
  }
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const std::span<const std::uint8_t> row = data.subspan(static_cast<std::size_t>(y) * rowBytes);
    for (int x = 0; x < size.width(); ++x) {
      const std::span<const std::uint8_t> bytes =
          row.subspan(static_cast<std::size_t>(x) * bytesPerPixel, bytesPerPixel);
      std::uint32_t pixel = 0;
      for (int i = 0; i < bytesPerPixel; ++i) {
        const int shift = layout.MostSignificantFirst ? 8 * (bytesPerPixel - 1 - i) : 8 * i;
        pixel |= static_cast<std::uint32_t>(bytes[i]) << shift;
      }
      image.setPixel(x, y,
                     qRgb(ChannelOf(pixel, layout.RedMask), ChannelOf(pixel, layout.GreenMask),
                          ChannelOf(pixel, layout.BlueMask)));
    }
  }
  return image;
}

bool TakesScanLineWords(const ZPixmapLayout& layout) {
  const std::uint8_t order =
      layout.MostSignificantFirst ? XCB_IMAGE_ORDER_MSB_FIRST : XCB_IMAGE_ORDER_LSB_FIRST;
  return order == NativeImageOrder() && layout.BitsPerPixel == 32 && layout.TrueColour &&
         layout.RedMask == 0xFF0000U && layout.GreenMask == 0xFF00U && layout.BlueMask == 0xFFU;
}

}  // namespace huepick
