// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QScrollBar>
#include <QTest>

#include "ShownWindow.h"
#include "StoredLayout.h"
#include "WindowTestMain.h"
#include "window/widgets/PictureView.h"
#include "window/widgets/SwatchPanel.h"

using huepick::TColor;
using huepick::testing::ShownWindow;
using huepick::testing::StoredLayout;

Q_DECLARE_METATYPE(huepick::TColor)

namespace {

QRgb RgbOf(const QColor& colour) { return colour.rgb(); }

// A parent with a plain background of its own, holding one control.
struct Backdrop {
  Backdrop() {
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    parent.resize(100, 100);
  }
  QWidget parent;
};

void PaintPattern(huepick::PictureSurface& picture, int width, int height) {
  picture.SetPixelFormat(huepick::pf32bit);
  picture.GrowToAtLeast(width, height);
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint32_t* row = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) {
      row[x] = huepick::ScanLinePixel(x * 4 % 256, y * 4 % 256, (x + y) % 256);
    }
  }
}

}  // namespace

class ControlsTest final : public QObject {
  Q_OBJECT

 public:
  ControlsTest() = default;
  Q_DISABLE_COPY_MOVE(ControlsTest)

 private slots:
  void swatchDrawsLoweredFrameAroundColour_data() {
    QTest::addColumn<TColor>("colour");
    QTest::newRow("white") << huepick::clWhite;
    QTest::newRow("black") << huepick::clBlack;
    QTest::newRow("a mixed colour") << huepick::MakeColour(0x12, 0x34, 0x56);
    QTest::newRow("off the picture") << huepick::clInvalidColour;
  }

  void swatchDrawsLoweredFrameAroundColour() {
    QFETCH(TColor, colour);
    Backdrop backdrop;
    huepick::SwatchPanel swatch(&backdrop.parent);
    swatch.setGeometry(96, 16, 25, 17);
    swatch.SetColour(colour);
    const QImage image = swatch.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QRgb interior =
        colour == huepick::clInvalidColour
            ? RgbOf(swatch.palette().color(QPalette::Window))
            : qRgb(huepick::RedOf(colour), huepick::GreenOf(colour), huepick::BlueOf(colour));
    const QRgb shadow = RgbOf(swatch.palette().color(QPalette::Dark));
    const QRgb light = RgbOf(swatch.palette().color(QPalette::Light));
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 25; ++x) {
        QRgb expected = interior;
        if (x == 24 || y == 16) {
          expected = light;
        } else if (x == 0 || y == 0) {
          expected = shadow;
        }
        QVERIFY2(image.pixel(x, y) == expected,
                 qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
      }
    }
  }

  // The picture keeps its own size: cut at the control's edges, and where it
  // does not reach, the parent's background shows.
  void pictureShownAtOwnSizeFromTopLeft() {
    Backdrop backdrop;
    huepick::PictureView view(&backdrop.parent);
    view.setGeometry(10, 20, 50, 40);
    PaintPattern(view.Picture(), 30, 60);
    const QRgb background = qRgb(10, 200, 30);

    for (int round = 0; round < 2; ++round) {
      const QImage image =
          backdrop.parent.grab(view.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
          const huepick::TColor pixel = view.Picture().Pixel(x, y);
          const QRgb expected =
              pixel == huepick::clInvalidColour
                  ? background
                  : qRgb(huepick::RedOf(pixel), huepick::GreenOf(pixel), huepick::BlueOf(pixel));
          QVERIFY2(image.pixel(x, y) == expected,
                   qPrintable(QStringLiteral("round %1 (%2, %3)").arg(round).arg(x).arg(y)));
        }
      }
      // Growing moves the pixels to a new block; the view must follow it.
      PaintPattern(view.Picture(), 45, 60);
    }
  }

  // A rejected re-selection leaves the square's picture narrower than the
  // control; a pick in the strip beyond shows what the user saw there.
  void pickOffThePictureShowsWindowBackground() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    const huepick::testing::ScopedLastHueY rowPastTheNewBar(300);
    QVERIFY(shown.ResizeClient({437, 327}));
    QCOMPARE(shown.ColImg().width(), 356);
    QCOMPARE(shown.ColImg().Picture().Width(), 256);

    QTest::mouseClick(&shown.ColImg(), Qt::LeftButton, {}, {300, 10});
    QCOMPARE(shown.FGColorPanel().Colour(), huepick::clInvalidColour);
    QCOMPARE(shown.FGColorPanel().ShownColour(), shown.window->palette().color(QPalette::Window));
  }

  // A caption wider than the label neither widens it nor wraps, and the scroll range still ends
  // at the label's stored right edge.
  void label2KeepsStoredBoundsWhateverItsCaption() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    shown.window->Platform().SetLabel2Caption("12345678901234567890123456789012345678901234567890");
    QVERIFY(shown.Label2().sizeHint().width() > 97);
    QVERIFY(shown.ResizeClient({250, 327}));
    QCOMPARE(shown.Label2().geometry(), QRect(200, 16, 97, 14));
    QVERIFY(!shown.Label2().wordWrap());
    QCOMPARE(static_cast<QScrollBar&>(shown.ScrollBar()).maximum(),
             StoredLayout::kScrollFreeClientWidth - 250);
  }
};

HUEPICK_WINDOW_TEST_MAIN(ControlsTest)

#include "ControlsTest.moc"
