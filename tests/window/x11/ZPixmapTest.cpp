// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QTest>

#include "window/x11/ZPixmap.h"

namespace huepick {
namespace {

constexpr xcb_visualid_t kVisual = 0x21;

struct Visual {
  std::uint8_t Depth;
  std::uint8_t BitsPerPixel;
  std::uint8_t Class;
  std::uint32_t Red;
  std::uint32_t Green;
  std::uint32_t Blue;
};

template <typename T>
void Append(std::vector<std::uint8_t>& bytes, const T& part) {
  const auto* raw = reinterpret_cast<const std::uint8_t*>(&part);
  bytes.insert(bytes.end(), raw, raw + sizeof part);
}

// A server's setup as xcb hands it over: in this CPU's byte order, whatever the
// server's own, which only image_byte_order tells. One screen, a depth-1 format
// beside the visual's, and a second visual of another depth before it.
std::vector<std::uint8_t> Setup(std::uint8_t imageOrder, const Visual& visual) {
  const Visual other{8, 8, XCB_VISUAL_CLASS_PSEUDO_COLOR, 0, 0, 0};
  xcb_setup_t header{};
  header.status = 1;
  header.protocol_major_version = 11;
  header.roots_len = 1;
  header.pixmap_formats_len = 3;
  header.image_byte_order = imageOrder;
  std::vector<std::uint8_t> bytes;
  Append(bytes, header);
  for (const auto& [depth, bits] : {std::pair<int, int>{1, 1},
                                    {other.Depth, other.BitsPerPixel},
                                    {visual.Depth, visual.BitsPerPixel}}) {
    xcb_format_t format{};
    format.depth = static_cast<std::uint8_t>(depth);
    format.bits_per_pixel = static_cast<std::uint8_t>(bits);
    format.scanline_pad = 32;
    Append(bytes, format);
  }
  xcb_screen_t screen{};
  screen.allowed_depths_len = 2;
  Append(bytes, screen);
  xcb_visualid_t id = kVisual - 1;
  for (const Visual& shown : {other, visual}) {
    xcb_depth_t depth{};
    depth.depth = shown.Depth;
    depth.visuals_len = 1;
    Append(bytes, depth);
    xcb_visualtype_t type{};
    type.visual_id = id++;
    type._class = shown.Class;
    type.red_mask = shown.Red;
    type.green_mask = shown.Green;
    type.blue_mask = shown.Blue;
    Append(bytes, type);
  }
  // xcb's own length: the words after the first eight bytes.
  auto* start = reinterpret_cast<xcb_setup_t*>(bytes.data());
  start->length = static_cast<std::uint16_t>((bytes.size() - 8) / 4);
  return bytes;
}

// Read from words, as xcb's own buffer is aligned.
ZPixmapLayout LayoutOf(const std::vector<std::uint8_t>& setup, std::uint8_t depth) {
  std::vector<std::uint32_t> words((setup.size() + 3) / 4);
  std::memcpy(words.data(), setup.data(), setup.size());
  return ZPixmapLayoutOf(*reinterpret_cast<const xcb_setup_t*>(words.data()), depth, kVisual);
}

constexpr Visual kTrueColour24{24, 32, XCB_VISUAL_CLASS_TRUE_COLOR, 0xFF0000, 0xFF00, 0xFF};
constexpr Visual kPacked24{24, 24, XCB_VISUAL_CLASS_TRUE_COLOR, 0xFF0000, 0xFF00, 0xFF};
constexpr Visual kBgr24{24, 32, XCB_VISUAL_CLASS_TRUE_COLOR, 0xFF, 0xFF00, 0xFF0000};
constexpr Visual kRgb565{16, 16, XCB_VISUAL_CLASS_TRUE_COLOR, 0xF800, 0x07E0, 0x001F};
constexpr Visual kDirect24{24, 32, XCB_VISUAL_CLASS_DIRECT_COLOR, 0xFF0000, 0xFF00, 0xFF};

using Bytes = std::vector<std::uint8_t>;
using Colours = std::vector<QRgb>;

}  // namespace
}  // namespace huepick

Q_DECLARE_METATYPE(huepick::Visual)

namespace huepick {

// GetImage's ZPixmap answers, byte for byte as servers of either byte order send
// them, and the colours they hold, worked out by hand.
class ZPixmapTest : public QObject {
  Q_OBJECT

 private slots:
  void DecodesEitherByteOrder_data() {
    QTest::addColumn<Visual>("visual");
    QTest::addColumn<int>("order");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Bytes>("data");
    QTest::addColumn<Colours>("colours");
    const Colours three{qRgb(0x12, 0x34, 0x56), qRgb(0xFE, 0x01, 0x80), qRgb(0, 0, 0xFF)};
    QTest::newRow("32 bits, least significant first")
        << kTrueColour24 << int{XCB_IMAGE_ORDER_LSB_FIRST} << QSize(3, 1)
        << Bytes{0x56, 0x34, 0x12, 0x00, 0x80, 0x01, 0xFE, 0x00, 0xFF, 0x00, 0x00, 0x00} << three;
    QTest::newRow("32 bits, most significant first")
        << kTrueColour24 << int{XCB_IMAGE_ORDER_MSB_FIRST} << QSize(3, 1)
        << Bytes{0x00, 0x12, 0x34, 0x56, 0x00, 0xFE, 0x01, 0x80, 0x00, 0x00, 0x00, 0xFF} << three;
    QTest::newRow("32 bits, blue on top, most significant first")
        << kBgr24 << int{XCB_IMAGE_ORDER_MSB_FIRST} << QSize(1, 1) << Bytes{0x00, 0x56, 0x34, 0x12}
        << Colours{qRgb(0x12, 0x34, 0x56)};
    // Rows padded to 32 bits: two 3-byte pixels then two bytes of padding.
    QTest::newRow("24 bits, least significant first")
        << kPacked24 << int{XCB_IMAGE_ORDER_LSB_FIRST} << QSize(2, 2)
        << Bytes{0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xAA, 0xAA,
                 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0xAA, 0xAA}
        << Colours{qRgb(0x12, 0x34, 0x56), qRgb(0xFF, 0xFF, 0xFF), qRgb(1, 2, 3), qRgb(0, 0, 0)};
    QTest::newRow("24 bits, most significant first")
        << kPacked24 << int{XCB_IMAGE_ORDER_MSB_FIRST} << QSize(2, 2)
        << Bytes{0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0xAA, 0xAA,
                 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xAA}
        << Colours{qRgb(0x12, 0x34, 0x56), qRgb(0xFF, 0xFF, 0xFF), qRgb(1, 2, 3), qRgb(0, 0, 0)};
    // 5 and 6 bits spread over 0 to 255: 16 of 31 is 131.6, 32 of 63 is 129.5, 1 of 31 is 8.2.
    const Colours spread{qRgb(132, 130, 8), qRgb(255, 255, 255)};
    QTest::newRow("16 bits, least significant first")
        << kRgb565 << int{XCB_IMAGE_ORDER_LSB_FIRST} << QSize(2, 1) << Bytes{0x01, 0x84, 0xFF, 0xFF}
        << spread;
    QTest::newRow("16 bits, most significant first")
        << kRgb565 << int{XCB_IMAGE_ORDER_MSB_FIRST} << QSize(2, 1) << Bytes{0x84, 0x01, 0xFF, 0xFF}
        << spread;
  }

  void DecodesEitherByteOrder() {
    QFETCH(Visual, visual);
    QFETCH(int, order);
    QFETCH(QSize, size);
    QFETCH(Bytes, data);
    QFETCH(Colours, colours);
    const ZPixmapLayout layout =
        LayoutOf(Setup(static_cast<std::uint8_t>(order), visual), visual.Depth);
    const std::optional<QImage> image = DecodeZPixmap(layout, data, size);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), size);
    for (int k = 0; k < static_cast<int>(colours.size()); ++k) {
      QCOMPARE(image->pixel(k % size.width(), k / size.width()), colours[k]);
    }
    data.pop_back();
    QVERIFY(!DecodeZPixmap(layout, data, size).has_value());
  }

  void TakesWordsOnlyInTheCpusOrder_data() {
    QTest::addColumn<Visual>("visual");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("takes");
    constexpr bool kBig = std::endian::native == std::endian::big;
    QTest::newRow("least significant first")
        << kTrueColour24 << int{XCB_IMAGE_ORDER_LSB_FIRST} << !kBig;
    QTest::newRow("most significant first")
        << kTrueColour24 << int{XCB_IMAGE_ORDER_MSB_FIRST} << kBig;
    for (const int order : {XCB_IMAGE_ORDER_LSB_FIRST, XCB_IMAGE_ORDER_MSB_FIRST}) {
      const char* suffix = order == XCB_IMAGE_ORDER_LSB_FIRST ? ", LSB" : ", MSB";
      QTest::addRow("24 bits%s", suffix) << kPacked24 << order << false;
      QTest::addRow("blue on top%s", suffix) << kBgr24 << order << false;
      QTest::addRow("16 bits%s", suffix) << kRgb565 << order << false;
      QTest::addRow("direct colour%s", suffix) << kDirect24 << order << false;
    }
  }

  void TakesWordsOnlyInTheCpusOrder() {
    QFETCH(Visual, visual);
    QFETCH(int, order);
    QFETCH(bool, takes);
    QCOMPARE(
        TakesScanLineWords(LayoutOf(Setup(static_cast<std::uint8_t>(order), visual), visual.Depth)),
        takes);
  }

  void FindsTheVisualOfItsDepthOnly() {
    const std::vector<std::uint8_t> setup = Setup(XCB_IMAGE_ORDER_LSB_FIRST, kTrueColour24);
    const ZPixmapLayout layout = LayoutOf(setup, 24);
    QCOMPARE(layout.BitsPerPixel, 32);
    QCOMPARE(layout.ScanlinePad, 32);
    QCOMPARE(layout.RedMask, 0xFF0000U);
    QCOMPARE(LayoutOf(setup, 8).BitsPerPixel, 0);
  }
};

}  // namespace huepick

QTEST_GUILESS_MAIN(huepick::ZPixmapTest)
#include "ZPixmapTest.moc"
