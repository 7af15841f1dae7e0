// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The icon theme gets the program's 32 x 32 drawing at several sizes; each must be that drawing
// with every pixel grown into a square block, neither smoothed nor shifted by a pixel.
#include <QImage>
#include <QObject>
#include <QString>
#include <QTest>

class IconSizesTest final : public QObject {
  Q_OBJECT

 public:
  IconSizesTest() = default;
  Q_DISABLE_COPY_MOVE(IconSizesTest)

 private slots:
  void everySizeIsTheDrawingGrownPixelForPixel_data();
  void everySizeIsTheDrawingGrownPixelForPixel();
};

void IconSizesTest::everySizeIsTheDrawingGrownPixelForPixel_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("32x32, the drawing itself") << 32;
  QTest::newRow("64x64, blocks of 2x2") << 64;
  QTest::newRow("128x128, blocks of 4x4") << 128;
  QTest::newRow("256x256, blocks of 8x8") << 256;
}

void IconSizesTest::everySizeIsTheDrawingGrownPixelForPixel() {
  QFETCH(const int, size);
  const QImage drawing =
      QImage(QStringLiteral(HUEPICK_MAINICON)).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(drawing.size(), QSize(32, 32));

  const QString path =
      QStringLiteral(HUEPICK_ICON_DIR "/hicolor/%1x%1/apps/" HUEPICK_APP_ID ".png").arg(size);
  const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(icon.size(), QSize(size, size));

  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb expected = drawing.pixel(x * drawing.width() / size, y * drawing.height() / size);
      if (icon.pixel(x, y) != expected)
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the drawing has %4 there")
                             .arg(x)
                             .arg(y)
                             .arg(icon.pixel(x, y), 8, 16, QLatin1Char('0'))
                             .arg(expected, 8, 16, QLatin1Char('0'))));
    }
  }
}

QTEST_GUILESS_MAIN(IconSizesTest)
#include "IconSizesTest.moc"
