// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "ShownWindow.h"
#include "WindowTestMain.h"
#include "window/input/MouseEventState.h"

using huepick::LastHueY;
using huepick::TShiftState;
using huepick::testing::ShownWindow;

namespace {

QPoint Offscreen() { return {-40, 60}; }

// A button event delivered straight to a control, with exactly the buttons given held.
void SendButton(QWidget& control, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                QEvent::Type type = QEvent::MouseButtonPress) {
  QMouseEvent event(type, QPointF(at), QPointF(control.mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&control, &event);
}

}  // namespace

class MouseDeliveryTest final : public QObject {
  Q_OBJECT

 public:
  MouseDeliveryTest() = default;
  Q_DISABLE_COPY_MOVE(MouseDeliveryTest)

 private slots:
  void init() {
    m_shown = std::make_unique<ShownWindow>();
    QVERIFY(m_shown->Show());
  }

  void cleanup() { m_shown.reset(); }

  void leftDragOnHueBarStaysCaptured() {
    QTest::mousePress(&Hue(), Qt::LeftButton, {}, {10, 100});
    QCOMPARE(LastHueY, 100);

    // Over the square, and outside the window: the moves still go to the bar,
    // which rejects them, so neither the square nor the hue sees anything.
    QTest::mouseMove(&Col(), {100, 100});
    QTest::mouseMove(m_shown->window.get(), Offscreen());
    QCOMPARE(LastHueY, 100);
    QCOMPARE(m_shown->FGColorPanel().Colour(), huepick::clWhite);

    QTest::mouseMove(&Hue(), {10, 150});
    QCOMPARE(LastHueY, 150);
    QTest::mouseRelease(&Hue(), Qt::LeftButton, {}, {10, 150});

    QTest::mouseMove(&Hue(), {10, 30});
    QCOMPARE(LastHueY, 150);
  }

  void leftDragOnSquareNeverReachesHueBar() {
    QTest::mousePress(&Col(), Qt::LeftButton, {}, {100, 200});
    QCOMPARE(m_shown->FGColorPanel().Colour(), Col().Picture().Pixel(100, 200));

    QTest::mouseMove(&Hue(), {10, 40});
    QCOMPARE(LastHueY, 0);
    QCOMPARE(m_shown->FGColorPanel().Colour(), Col().Picture().Pixel(100, 200));

    QTest::mouseMove(&Col(), {50, 60});
    QCOMPARE(m_shown->FGColorPanel().Colour(), Col().Picture().Pixel(50, 60));
    QTest::mouseRelease(&Col(), Qt::LeftButton, {}, {50, 60});
  }

  void otherButtonsCaptureNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
  }

  // Qt grabs the pointer for the control under any press; here only a left
  // press does, so what follows goes to whatever is under the pointer.
  void otherButtonsCaptureNothing() {
    QFETCH(Qt::MouseButton, button);
    QTest::mousePress(&Hue(), button, {}, {10, 10});
    QTest::mouseMove(&Col(), {30, 40});
    const huepick::TColor expected =
        button == Qt::RightButton ? Col().Picture().Pixel(30, 40) : huepick::clBlack;
    QCOMPARE(m_shown->BGColorPanel().Colour(), expected);

    QTest::mousePress(&Hue(), Qt::LeftButton, {}, {10, 120});
    QCOMPARE(LastHueY, 120);
    // Now the left press holds the pointer for the bar.
    QTest::mouseMove(&Col(), {70, 80});
    QCOMPARE(m_shown->FGColorPanel().Colour(), huepick::clWhite);
    QCOMPARE(m_shown->BGColorPanel().Colour(), expected);

    QTest::mouseRelease(&Col(), Qt::LeftButton, {}, {70, 80});
    QTest::mouseRelease(&Col(), button, {}, {70, 80});
  }

  void rightDragSetsBackgroundOnlyOverSquare() {
    QTest::mousePress(&Col(), Qt::RightButton, {}, {20, 30});
    QCOMPARE(m_shown->BGColorPanel().Colour(), Col().Picture().Pixel(20, 30));
    QTest::mouseMove(&Col(), {200, 100});
    QCOMPARE(m_shown->BGColorPanel().Colour(), Col().Picture().Pixel(200, 100));
    QTest::mouseMove(m_shown->window.get(), Offscreen());
    QTest::mouseMove(&m_shown->Label2(), {5, 5});
    QCOMPARE(m_shown->BGColorPanel().Colour(), Col().Picture().Pixel(200, 100));
    QTest::mouseRelease(&Col(), Qt::RightButton, {}, {20, 30});
  }

  // Scrolled right, the square's rectangle reaches past the window's left
  // edge; a pointer there is off the window, over no picture.
  void rightDragOffTheWindowMissesTheScrolledSquare() {
    QVERIFY(m_shown->ResizeClient({200, 327}));
    auto& bar = static_cast<QScrollBar&>(m_shown->ScrollBar());
    bar.setValue(bar.maximum());
    const QPoint offTheWindow(-5, 100);
    const QPoint hidden = Col().mapFrom(m_shown->window.get(), offTheWindow);
    QVERIFY(Col().rect().contains(hidden));
    QVERIFY(Col().Picture().Pixel(hidden.x(), hidden.y()) != Col().Picture().Pixel(100, 30));

    QTest::mousePress(&Col(), Qt::RightButton, {}, {100, 30});
    QCOMPARE(m_shown->BGColorPanel().Colour(), Col().Picture().Pixel(100, 30));
    QTest::mouseMove(m_shown->window.get(), offTheWindow);
    QCOMPARE(m_shown->BGColorPanel().Colour(), Col().Picture().Pixel(100, 30));
    QTest::mouseRelease(m_shown->window.get(), Qt::RightButton, {}, offTheWindow);
  }

  void leftPressBesideThePicturesHoldsPointer() {
    QTest::mousePress(&m_shown->Label1(), Qt::LeftButton, {}, {3, 3});
    QTest::mouseMove(&Hue(), {10, 60});
    QTest::mouseMove(&Col(), {10, 60});
    QCOMPARE(LastHueY, 0);
    QCOMPARE(m_shown->FGColorPanel().Colour(), huepick::clWhite);
    QTest::mouseRelease(&Col(), Qt::LeftButton, {}, {10, 60});
  }

  void doubleClickEventIsPress() {
    QTest::mouseClick(&Col(), Qt::LeftButton, {}, {10, 10});
    SendButton(Col(), {90, 20}, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonDblClick);
    QCOMPARE(m_shown->FGColorPanel().Colour(), Col().Picture().Pixel(90, 20));
    SendButton(Col(), {90, 20}, Qt::LeftButton, Qt::NoButton, QEvent::MouseButtonRelease);
    SendButton(Hue(), {5, 77}, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonDblClick);
    QCOMPARE(LastHueY, 77);
  }

  // A modal report can take the left release: the next event without the
  // left button ends the capture rather than leaving it stuck.
  void captureEndsWhenLeftButtonNoLongerHeld() {
    QTest::mousePress(&Hue(), Qt::LeftButton, {}, {10, 100});
    SendButton(Col(), {40, 50}, Qt::RightButton, Qt::RightButton);
    QCOMPARE(m_shown->BGColorPanel().Colour(), Col().Picture().Pixel(40, 50));
    QTest::mouseRelease(&Hue(), Qt::LeftButton, {}, {10, 100});
  }

  void shiftStateOfEvent_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");
    using huepick::ssAlt, huepick::ssCtrl, huepick::ssDouble, huepick::ssLeft, huepick::ssMiddle,
        huepick::ssRight, huepick::ssShift;
    const auto bits = [](TShiftState state) {
      int value = 0;
      for (int e = huepick::ssShift; e <= huepick::ssDouble; ++e) {
        value |= state.Contains(static_cast<huepick::TShiftStateElement>(e)) ? 1 << e : 0;
      }
      return value;
    };
    QTest::newRow("left press") << int(QEvent::MouseButtonPress) << Qt::MouseButtons(Qt::LeftButton)
                                << Qt::KeyboardModifiers() << bits({ssLeft});
    QTest::newRow("right press with left held")
        << int(QEvent::MouseButtonPress) << (Qt::LeftButton | Qt::RightButton)
        << Qt::KeyboardModifiers() << bits({ssLeft, ssRight});
    QTest::newRow("middle drag with every modifier")
        << int(QEvent::MouseMove) << Qt::MouseButtons(Qt::MiddleButton)
        << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
        << bits({ssMiddle, ssShift, ssCtrl, ssAlt});
    QTest::newRow("second press of a double click")
        << int(QEvent::MouseButtonDblClick) << Qt::MouseButtons(Qt::LeftButton)
        << Qt::KeyboardModifiers() << bits({ssLeft, ssDouble});
    QTest::newRow("move without buttons")
        << int(QEvent::MouseMove) << Qt::MouseButtons() << Qt::KeyboardModifiers() << bits({});
    m_bits = bits;
  }

  void shiftStateOfEvent() {
    QFETCH(int, type);
    QFETCH(Qt::MouseButtons, held);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(1, 1), QPointF(1, 1), button,
                            held, modifiers);
    QCOMPARE(m_bits(huepick::ShiftStateOf(event)), expected);
  }

 private:
  [[nodiscard]] huepick::PictureView& Hue() const { return m_shown->HueImg(); }
  [[nodiscard]] huepick::PictureView& Col() const { return m_shown->ColImg(); }

  std::unique_ptr<ShownWindow> m_shown;
  std::function<int(TShiftState)> m_bits;
};

HUEPICK_WINDOW_TEST_MAIN(MouseDeliveryTest)

#include "MouseDeliveryTest.moc"
