// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <cstdint>

#include <QTest>

#include "WindowTestMain.h"
#include "window/widgets/PictureView.h"

Q_DECLARE_METATYPE(QImage::Format)

namespace {

// What the target holds before the render: transparent, so a pixel left
// unpainted or painted with alpha 0 shows.
constexpr QRgb kUntouched = 0x00000000;
const QColor kWindowColour(10, 200, 30);

// Words whose top byte is 0, as the painters leave them, in every channel value.
void PaintPattern(huepick::PictureSurface& picture, int width, int height) {
  picture.SetPixelFormat(huepick::pf32bit);
  picture.GrowToAtLeast(width, height);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = picture.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      row[x] = huepick::ScanLinePixel((x * 7 + y) % 256, (y * 5) % 256, (x + y * 3) % 256);
    }
  }
}

}  // namespace

class OpaquePictureTest final : public QObject {
  Q_OBJECT

 public:
  OpaquePictureTest() = default;
  Q_DISABLE_COPY_MOVE(OpaquePictureTest)

 private slots:
  void paintsNothingUnderneath() {
    const huepick::PictureView view;
    QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
  }

  void rendersOpaqueExactPixels_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRegion>("exposed");
    QTest::addColumn<QSize>("pictureSize");

    const QRegion whole(0, 0, 60, 40);
    const QRegion twoParts = QRegion(3, 2, 20, 9) + QRegion(30, 25, 29, 15);
    QTest::newRow("premultiplied alpha target")
        << QImage::Format_ARGB32_Premultiplied << QPoint() << whole << QSize(60, 40);
    QTest::newRow("alpha target") << QImage::Format_ARGB32 << QPoint() << whole << QSize(60, 40);
    QTest::newRow("byte-ordered alpha target")
        << QImage::Format_RGBA8888_Premultiplied << QPoint() << whole << QSize(60, 40);
    QTest::newRow("target without alpha")
        << QImage::Format_RGB32 << QPoint() << whole << QSize(60, 40);
    QTest::newRow("placed inside the target")
        << QImage::Format_ARGB32_Premultiplied << QPoint(7, 5) << whole << QSize(60, 40);
    QTest::newRow("only the exposed parts")
        << QImage::Format_ARGB32_Premultiplied << QPoint(4, 3) << twoParts << QSize(60, 40);
    QTest::newRow("picture smaller than the control")
        << QImage::Format_ARGB32_Premultiplied << QPoint(2, 1) << whole << QSize(45, 31);
    QTest::newRow("picture larger than the control")
        << QImage::Format_ARGB32_Premultiplied << QPoint() << whole << QSize(80, 70);
  }

  // Whatever the target, every pixel shown is the picture's colour with full
  // alpha (or the window's colour where the picture does not reach), only the
  // exposed parts are touched, and the picture's words keep their top byte 0.
  void rendersOpaqueExactPixels() {
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, offset);
    QFETCH(QRegion, exposed);
    QFETCH(QSize, pictureSize);
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, kWindowColour);
    parent.setPalette(palette);
    huepick::PictureView view(&parent);
    view.setGeometry(5, 6, 60, 40);
    PaintPattern(view.Picture(), pictureSize.width(), pictureSize.height());
    QImage target(80, 60, format);
    target.fill(kUntouched);

    view.render(&target, offset, exposed, QWidget::DrawChildren);

    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        // The exposed region's top-left corner goes to the offset.
        const QPoint inView = QPoint(x, y) - offset + exposed.boundingRect().topLeft();
        const huepick::TColor colour = view.Picture().Pixel(inView.x(), inView.y());
        QRgb expected = kUntouched;
        if (exposed.contains(inView)) {
          expected =
              colour == huepick::clInvalidColour
                  ? kWindowColour.rgb()
                  : qRgb(huepick::RedOf(colour), huepick::GreenOf(colour), huepick::BlueOf(colour));
        }
        const QRgb shown = target.pixel(x, y);
        if (!target.hasAlphaChannel()) {
          expected |= 0xFF000000U;
        }
        QVERIFY2(shown == expected, qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                                   .arg(x)
                                                   .arg(y)
                                                   .arg(shown, 8, 16, QLatin1Char('0'))
                                                   .arg(expected, 8, 16, QLatin1Char('0'))));
      }
    }
    for (int y = 0; y < view.Picture().Height(); ++y) {
      const std::uint32_t* row = view.Picture().ScanLine(y);
      for (int x = 0; x < view.Picture().Width(); ++x) {
        QVERIFY2((row[x] >> 24U) == 0, qPrintable(QStringLiteral("word (%1, %2)").arg(x).arg(y)));
      }
    }
  }
};

HUEPICK_WINDOW_TEST_MAIN(OpaquePictureTest)

#include "OpaquePictureTest.moc"
