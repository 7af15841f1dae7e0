// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <cstdlib>
#include <string>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "ExactModel.h"
#include "ShownWindow.h"
#include "WindowTestMain.h"

using huepick::ControlSize;
using huepick::LastHueY;
using huepick::TColor;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;
using huepick::testing::ShownWindow;

namespace {

// The scale CTest runs this under (QT_SCALE_FACTOR, 1 when unset) as the
// exact fraction its decimal text says.
struct Scale {
  long long numerator = 1;
  long long denominator = 1;
};

Scale ScaleAsked() {
  const char* text = std::getenv("QT_SCALE_FACTOR");
  Scale scale;
  if (text == nullptr) {
    return scale;
  }
  scale.numerator = 0;
  bool fraction = false;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '.') {
      fraction = true;
      continue;
    }
    scale.numerator = scale.numerator * 10 + (*c - '0');
    if (fraction) {
      scale.denominator *= 10;
    }
  }
  return scale;
}

long long FloorDivide(long long a, long long b) { return a / b - ((a % b != 0) && (a < 0)); }

// A logical edge on the device: times the scale, halves rounded up.
int DeviceEdge(int logical) {
  const Scale s = ScaleAsked();
  return static_cast<int>(
      FloorDivide(2 * logical * s.numerator + s.denominator, 2 * s.denominator));
}

// The device pixels a control covers: both of its edges in the window, each rounded.
QRect ModelDeviceRect(const QWidget& control) {
  const QRect logical(control.mapTo(control.window(), QPoint(0, 0)), control.size());
  return {QPoint(DeviceEdge(logical.left()), DeviceEdge(logical.top())),
          QPoint(DeviceEdge(logical.left() + logical.width()) - 1,
                 DeviceEdge(logical.top() + logical.height()) - 1)};
}

QPointF LogicalCentreOf(QPoint devicePixel, const QWidget& control) {
  const Scale s = ScaleAsked();
  const double ratio = static_cast<double>(s.numerator) / static_cast<double>(s.denominator);
  return (QPointF(devicePixel) + QPointF(0.5, 0.5)) / ratio -
         QPointF(control.mapTo(control.window(), QPoint(0, 0)));
}

// A press at a fractional position, as Wayland delivers them.
void PressAt(QWidget& control, QPointF local, Qt::MouseButton button, QEvent::Type type) {
  QMouseEvent event(type, local, control.mapToGlobal(local), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                    Qt::NoModifier);
  QApplication::sendEvent(&control, &event);
}

void ClickAt(QWidget& control, QPointF local, Qt::MouseButton button) {
  PressAt(control, local, button, QEvent::MouseButtonPress);
  PressAt(control, local, button, QEvent::MouseButtonRelease);
}

}  // namespace

class DevicePixelsTest final : public QObject {
  Q_OBJECT

 public:
  DevicePixelsTest() = default;
  Q_DISABLE_COPY_MOVE(DevicePixelsTest)

 private slots:
  void init() {
    m_shown = std::make_unique<ShownWindow>();
    QVERIFY(m_shown->Show());
  }

  void cleanup() { m_shown.reset(); }

  void runsAtTheScaleAsked() {
    const Scale s = ScaleAsked();
    QCOMPARE(m_shown->window->devicePixelRatioF(),
             static_cast<double>(s.numerator) / static_cast<double>(s.denominator));
  }

  void controlSizesAreTheDevicePixelsTheyCover_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("design") << QSize(337, 327);
    QTest::newRow("odd") << QSize(401, 333);
    QTest::newRow("even") << QSize(402, 334);
    QTest::newRow("narrowest without scroll bar") << QSize(297, 250);
  }

  void controlSizesAreTheDevicePixelsTheyCover() {
    QFETCH(QSize, client);
    QVERIFY(m_shown->ResizeClient(client));
    const QRect bar = ModelDeviceRect(m_shown->HueImg());
    const QRect square = ModelDeviceRect(m_shown->ColImg());
    const ControlSize barSize = m_shown->window->Platform().HueImgSize();
    const ControlSize squareSize = m_shown->window->Platform().ColImgSize();
    QCOMPARE(QSize(barSize.Width, barSize.Height), bar.size());
    QCOMPARE(QSize(squareSize.Width, squareSize.Height), square.size());
    VerifyPictures();
  }

  // Every device pixel inside a control shows its picture's pixel for that
  // device size; the pixels beside it show the window.
  void screenShowsEveryDevicePixelOfBothPictures() {
    QVERIFY(m_shown->ResizeClient({401, 333}));
    ClickAt(m_shown->HueImg(), {20.25, 101.5}, Qt::LeftButton);
    const QImage shot = m_shown->window->grab().toImage();
    const QRect bar = ModelDeviceRect(m_shown->HueImg());
    const QRect square = ModelDeviceRect(m_shown->ColImg());
    const TColor hue = ModelHueRow(LastHueY, bar.height());
    const QRgb background = m_shown->window->palette().color(QPalette::Window).rgb();
    for (int y = -1; y <= bar.height(); ++y) {
      for (int x = -1; x <= bar.width(); ++x) {
        const bool inside = x >= 0 && y >= 0 && x < bar.width() && y < bar.height();
        const QRgb expected = inside ? ToRgb(ModelHueRow(y, bar.height())) : background;
        QCOMPARE(shot.pixel(bar.left() + x, bar.top() + y), expected);
      }
    }
    for (int r = 0; r < square.height(); ++r) {
      for (int c = 0; c < square.width(); ++c) {
        const QRgb expected = ToRgb(ModelSquarePixel(hue, c, square.width(), r, square.height()));
        QCOMPARE(shot.pixel(square.left() + c, square.top() + r), expected);
      }
    }
    QCOMPARE(shot.pixel(square.left() - 1, square.top()), background);
    QCOMPARE(shot.pixel(square.right() + 1, square.bottom()), background);
  }

  void pressesTakeTheDevicePixelUnderThePointer_data() {
    QTest::addColumn<bool>("onBar");
    QTest::addColumn<QPoint>("devicePixel");
    QTest::newRow("bar even row") << true << QPoint(10, 200);
    QTest::newRow("bar odd row") << true << QPoint(11, 201);
    QTest::newRow("bar first row last column") << true << QPoint(-1, 0);
    QTest::newRow("square even pixel") << false << QPoint(150, 100);
    QTest::newRow("square odd pixel") << false << QPoint(151, 101);
    QTest::newRow("square last pixel") << false << QPoint(-1, -1);
  }

  void pressesTakeTheDevicePixelUnderThePointer() {
    QFETCH(bool, onBar);
    QFETCH(QPoint, devicePixel);
    huepick::PictureView& control = onBar ? m_shown->HueImg() : m_shown->ColImg();
    const QRect device = ModelDeviceRect(control);
    // Negative coordinates count from the far edge.
    const QPoint pixel((devicePixel.x() + device.width()) % device.width(),
                       (devicePixel.y() + device.height()) % device.height());
    ClickAt(control, LogicalCentreOf(device.topLeft() + pixel, control), Qt::LeftButton);
    if (onBar) {
      QCOMPARE(LastHueY, pixel.y());
    } else {
      const ControlSize size = m_shown->window->Platform().ColImgSize();
      QCOMPARE(m_shown->FGColorPanel().Colour(),
               ModelSquarePixel(ModelHueRow(0, m_shown->window->Platform().HueImgSize().Height),
                                pixel.x(), size.Width, pixel.y(), size.Height));
    }
  }

  // Outside a control's device pixels a press reaches nothing, even where
  // the logical position still lies inside it.
  void pressBesideTheBarSelectsNothing() {
    const QRect bar = ModelDeviceRect(m_shown->HueImg());
    ClickAt(m_shown->HueImg(), LogicalCentreOf(bar.topLeft() + QPoint(-1, 120), m_shown->HueImg()),
            Qt::LeftButton);
    QCOMPARE(LastHueY, 0);
    ClickAt(m_shown->HueImg(), LogicalCentreOf(bar.topLeft() + QPoint(0, 120), m_shown->HueImg()),
            Qt::LeftButton);
    QCOMPARE(LastHueY, 120);
  }

  // Scrolling moves the square's left edge; at a fractional scale that can
  // change its device width, and the square is painted again for it.
  void scrollingKeepsTheSquareExactAtItsDeviceWidth() {
    QVERIFY(m_shown->ResizeClient({240, 327}));
    auto& scrollBar = static_cast<QScrollBar&>(m_shown->ScrollBar());
    QVERIFY(scrollBar.isVisible());
    for (int position = 0; position <= 3; ++position) {
      scrollBar.setValue(position);
      const ControlSize size = m_shown->window->Platform().ColImgSize();
      QCOMPARE(QSize(size.Width, size.Height), ModelDeviceRect(m_shown->ColImg()).size());
      VerifyPictures();
    }
  }

  // As X11 events arrive: the control's own position rounded to whole
  // logical pixels, the position in the window a whole device pixel divided
  // by the scale, which multiplied back can land a hair below that pixel.
  // Every row of the bar, odd and even alike.
  void windowPositionDecidesOverTheRoundedOne() {
    huepick::PictureView& bar = m_shown->HueImg();
    const QRect device = ModelDeviceRect(bar);
    const Scale s = ScaleAsked();
    const double ratio = static_cast<double>(s.numerator) / static_cast<double>(s.denominator);
    for (int row = 0; row < device.height(); ++row) {
      const QPointF scene = QPointF(device.topLeft() + QPoint(7, row)) / ratio;
      const QPointF rounded = (scene - QPointF(bar.mapTo(bar.window(), QPoint(0, 0)))).toPoint();
      QMouseEvent press(QEvent::MouseButtonPress, rounded, scene, bar.mapToGlobal(rounded),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&bar, &press);
      QCOMPARE(LastHueY, row);
      PressAt(bar, rounded, Qt::LeftButton, QEvent::MouseButtonRelease);
    }
  }

 private:
  static QRgb ToRgb(TColor colour) {
    return qRgb(huepick::RedOf(colour), huepick::GreenOf(colour), huepick::BlueOf(colour));
  }

  // Both pictures hold the model at their controls' device sizes.
  void VerifyPictures() const {
    const ControlSize bar = m_shown->window->Platform().HueImgSize();
    const ControlSize square = m_shown->window->Platform().ColImgSize();
    const huepick::PictureSurface& barPicture = m_shown->HueImg().Picture();
    const huepick::PictureSurface& squarePicture = m_shown->ColImg().Picture();
    for (int y = 0; y < bar.Height; ++y) {
      QCOMPARE(barPicture.Pixel(bar.Width - 1, y), ModelHueRow(y, bar.Height));
    }
    const TColor hue = ModelHueRow(LastHueY, bar.Height);
    for (int r = 0; r < square.Height; ++r) {
      for (int c = 0; c < square.Width; ++c) {
        QCOMPARE(squarePicture.Pixel(c, r),
                 ModelSquarePixel(hue, c, square.Width, r, square.Height));
      }
    }
  }

  std::unique_ptr<ShownWindow> m_shown;
};

HUEPICK_WINDOW_TEST_MAIN(DevicePixelsTest)
#include "DevicePixelsTest.moc"
