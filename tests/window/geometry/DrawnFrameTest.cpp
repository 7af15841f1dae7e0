// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QMargins>
#include <QTest>

#include "WindowTestMain.h"
#include "window/geometry/DeviceGeometry.h"

// Qt's Wayland windows hold the frame Qt draws in their buffer, the content
// after it: at the frame's margins times the scale rounded, halves up, as
// QMargins scales. The compositor gives the pointer in the buffer's logical
// pixels on a grid of 1/256, and Qt counts the window's positions from the
// margins unrounded. Worked in integers: a pointer at the centre of a device
// pixel of the content must take that pixel, at every scale, with the
// margins of Qt's own frame (3 a side, a title bar of 30) and of its Adwaita
// decorations with their shadows (11 a side, 49 on top).
class DrawnFrameTest final : public QObject {
  Q_OBJECT

 public:
  DrawnFrameTest() = default;
  Q_DISABLE_COPY_MOVE(DrawnFrameTest)

 private slots:
  void pointerAtAPixelsCentreTakesThatPixel_data() {
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("margin");
    struct Scale {
      const char* name;
      int numerator;
      int denominator;
    };
    for (const Scale scale : {Scale{"1", 1, 1}, Scale{"1.25", 5, 4}, Scale{"1.5", 3, 2},
                              Scale{"1.75", 7, 4}, Scale{"2", 2, 1}}) {
      for (const int margin : {0, 3, 11, 30, 49}) {
        QTest::addRow("%s, margin %d", scale.name, margin)
            << scale.numerator << scale.denominator << margin;
      }
    }
  }

  void pointerAtAPixelsCentreTakesThatPixel() {
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, margin);
    const qreal ratio = static_cast<qreal>(numerator) / denominator;
    const int content = (2 * margin * numerator + denominator) / (2 * denominator);
    for (int pixel = 0; pixel < 4 * numerator; ++pixel) {
      // The centre in half device pixels of the buffer, then in 1/256 of its
      // logical pixels, rounded to the nearest.
      const long long halves = 2LL * (content + pixel) + 1;
      const long long grid = (halves * denominator * 256 + numerator) / (2LL * numerator);
      const qreal inWindow = static_cast<qreal>(grid) / 256 - margin;
      const QPoint taken = huepick::DevicePixelAt(huepick::DevicePosition(
          {inWindow, inWindow}, ratio, QMargins(margin, margin, margin, margin)));
      QCOMPARE(taken, QPoint(pixel, pixel));
    }
  }
};

HUEPICK_WINDOW_TEST_MAIN(DrawnFrameTest)
#include "DrawnFrameTest.moc"
