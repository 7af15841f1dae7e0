// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ExactModel.h"
#include "ShownWindow.h"
#include "WindowTestMain.h"

using huepick::ControlSize;
using huepick::LastHueY;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;
using huepick::testing::ShownWindow;

namespace {

QScreen* Unscaled(const QList<QScreen*>& screens) {
  for (QScreen* screen : screens) {
    if (screen->name() == u"unscaled") {
      return screen;
    }
  }
  return nullptr;
}

}  // namespace

// Runs on two screens: the window opens on the one at 1.5 device pixels per
// logical one, where its stored position lies, and the other is unscaled.
class ScreenChangeTest final : public QObject {
  Q_OBJECT

 public:
  ScreenChangeTest() = default;
  Q_DISABLE_COPY_MOVE(ScreenChangeTest)

 private slots:
  void init() {
    m_shown = std::make_unique<ShownWindow>();
    QVERIFY(m_shown->Show());
  }

  void cleanup() { m_shown.reset(); }

  // The pictures are painted again at the new device size through the
  // resize handling, so the selected row stays a row of the bar as painted.
  void anotherScaleRepaintsBothPicturesAtTheirNewDeviceSizes() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(m_shown->window->devicePixelRatioF(), 1.5);
    // 41 x 256 logical pixels at (280, 48) cover device columns 420 to 481
    // and rows 72 to 455.
    QCOMPARE(m_shown->window->Platform().HueImgSize().Width, 62);
    QCOMPARE(m_shown->window->Platform().HueImgSize().Height, 384);
    QTest::mousePress(&m_shown->HueImg(), Qt::LeftButton, {}, {10, 100});
    QTest::mouseRelease(&m_shown->HueImg(), Qt::LeftButton, {}, {10, 100});
    QCOMPARE(LastHueY, 150);

    // Dragged onto the other screen.
    m_shown->window->move(Unscaled(screens)->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(m_shown->window->devicePixelRatioF(), 1.0);
    QTRY_COMPARE(m_shown->window->Platform().HueImgSize().Height, 256);
    QCOMPARE(m_shown->window->Platform().HueImgSize().Width, 41);
    const ControlSize square = m_shown->window->Platform().ColImgSize();
    QCOMPARE(square.Width, 256);
    QCOMPARE(square.Height, 256);
    QCOMPARE(LastHueY, 150);
    const huepick::TColor hue = ModelHueRow(150, 256);
    QCOMPARE(m_shown->HueImg().Picture().Pixel(0, 150), hue);
    for (int r = 0; r < square.Height; r += 7) {
      for (int c = 0; c < square.Width; c += 5) {
        QCOMPARE(m_shown->ColImg().Picture().Pixel(c, r),
                 ModelSquarePixel(hue, c, square.Width, r, square.Height));
      }
    }
  }

 private:
  std::unique_ptr<ShownWindow> m_shown;
};

HUEPICK_WINDOW_TEST_MAIN(ScreenChangeTest)
#include "ScreenChangeTest.moc"
