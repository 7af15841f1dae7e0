// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <memory>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "ExactModel.h"
#include "ShownWindow.h"
#include "WindowTestMain.h"
#include "window/accessible/SpokenPoint.h"
#include "window/geometry/DeviceGeometry.h"
#include "window/input/KeyboardPoint.h"
#include "window/widgets/PointMarker.h"

using huepick::ControlSize;
using huepick::LastHueY;
using huepick::PointMarker;
using huepick::SpokenPoint;
using huepick::TColor;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;
using huepick::testing::ShownWindow;

namespace {

QString Hex(TColor colour) {
  return QStringLiteral("#%1").arg(colour & 0xFFU, 2, 16, QLatin1Char('0')).toUpper() +
         QStringLiteral("%1").arg((colour >> 8U) & 0xFFU, 2, 16, QLatin1Char('0')).toUpper() +
         QStringLiteral("%1").arg((colour >> 16U) & 0xFFU, 2, 16, QLatin1Char('0')).toUpper();
}

QRgb ToRgb(TColor colour) {
  return qRgb(huepick::RedOf(colour), huepick::GreenOf(colour), huepick::BlueOf(colour));
}

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Key>)

namespace {

void UseLanguage(QLocale::Language language) {
  static_cast<huepick::Application*>(qApp)->UseLanguageOf(QLocale(language));
}

}  // namespace

// The keys of the window, on the real window, against the exact model: they
// go through the handlers a press would reach, at every scale CTest runs it.
class KeyboardTest final : public QObject {
  Q_OBJECT

 public:
  KeyboardTest() = default;
  Q_DISABLE_COPY_MOVE(KeyboardTest)

 private slots:
  void init() {
    m_shown = std::make_unique<ShownWindow>();
    QVERIFY(m_shown->Show());
    m_shown->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_shown->window.get()));
  }

  void cleanup() {
    UseLanguage(QLocale::English);
    m_shown.reset();
  }

  void pageKeysStepTheHueAsPressesOnTheBar() {
    const int rows = m_shown->window->Platform().HueImgSize().Height;
    const int tenth = (rows + 5) / 10;
    Press({Qt::Key_PageUp});
    QCOMPARE(LastHueY, 0);
    Press({Qt::Key_PageDown});
    QCOMPARE(LastHueY, 1);
    Press({Qt::Key_PageDown, Qt::ShiftModifier});
    QCOMPARE(LastHueY, 1 + tenth);
    Press({Qt::Key_PageUp});
    QCOMPARE(LastHueY, tenth);
    VerifySquareFor(ModelHueRow(tenth, rows));
    for (int press = 0; press < 11; ++press) {
      Press({Qt::Key_PageDown, Qt::ShiftModifier});
    }
    QCOMPARE(LastHueY, rows - 1);
    Press({Qt::Key_PageDown});
    QCOMPARE(LastHueY, rows - 1);
    VerifySquareFor(ModelHueRow(rows - 1, rows));
    for (int press = 0; press < 11; ++press) {
      Press({Qt::Key_PageUp, Qt::ShiftModifier});
    }
    QCOMPARE(LastHueY, 0);
    QCOMPARE(QApplication::focusWidget(), nullptr);
  }

  void picksTakeThePixelAtThePoint_data() {
    QTest::addColumn<std::vector<Key>>("keys");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("foreground");
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    QTest::newRow("Enter at the start")
        << std::vector<Key>{{Qt::Key_Return}} << QPoint(0, 0) << true;
    QTest::newRow("arrows then Enter")
        << std::vector<Key>{{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Return}}
        << QPoint(2, 1) << true;
    QTest::newRow("keypad Enter") << std::vector<Key>{{Qt::Key_Down},
                                                      {Qt::Key_Enter, Qt::KeypadModifier}}
                                  << QPoint(0, 1) << true;
    QTest::newRow("Space") << std::vector<Key>{{Qt::Key_Right}, {Qt::Key_Space}} << QPoint(1, 0)
                           << true;
    QTest::newRow("Shift+Enter") << std::vector<Key>{{Qt::Key_Down}, {Qt::Key_Return, shift}}
                                 << QPoint(0, 1) << false;
    QTest::newRow("Shift+Space") << std::vector<Key>{{Qt::Key_Right}, {Qt::Key_Space, shift}}
                                 << QPoint(1, 0) << false;
    QTest::newRow("back at the edge")
        << std::vector<Key>{{Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Return}} << QPoint(0, 0) << true;
    QTest::newRow("tenth steps") << std::vector<Key>{{Qt::Key_Right, shift},
                                                     {Qt::Key_Down, shift},
                                                     {Qt::Key_Down, shift},
                                                     {Qt::Key_Left},
                                                     {Qt::Key_Return}}
                                 << QPoint(-1, -2) << true;
    std::vector<Key> far(40, Key{Qt::Key_Right, shift});
    far.insert(far.end(), 40, Key{Qt::Key_Down, shift});
    far.push_back({Qt::Key_Return, shift});
    QTest::newRow("last pixel") << far << QPoint(-3, -3) << false;
  }

  // Negative points: -1 and -2 are one and two tenths of the square; -3 its last pixel.
  void picksTakeThePixelAtThePoint() {
    QFETCH(std::vector<Key>, keys);
    QFETCH(QPoint, point);
    QFETCH(bool, foreground);
    Press({Qt::Key_PageDown, Qt::ShiftModifier});
    const ControlSize square = m_shown->window->Platform().ColImgSize();
    const QPoint at = Resolve(point, square);
    for (const Key& key : keys) {
      Press(key);
    }
    const TColor expected = ModelSquarePixel(ModelHueRow(LastHueY, HueRows()), at.x(), square.Width,
                                             at.y(), square.Height);
    huepick::SwatchPanel& set = foreground ? m_shown->FGColorPanel() : m_shown->BGColorPanel();
    huepick::SwatchPanel& kept = foreground ? m_shown->BGColorPanel() : m_shown->FGColorPanel();
    QCOMPARE(set.Colour(), expected);
    QCOMPARE(kept.Colour(), foreground ? huepick::clBlack : huepick::clWhite);
    QCOMPARE(Point().Point(), at);
  }

  void aPressOnTheSquarePutsThePointThere() {
    const QPoint pressed(40, 30);
    ClickOnSquare(pressed, Qt::RightButton);
    Press({Qt::Key_Right});
    Press({Qt::Key_Return});
    const ControlSize square = m_shown->window->Platform().ColImgSize();
    QCOMPARE(m_shown->FGColorPanel().Colour(),
             ModelSquarePixel(ModelHueRow(0, HueRows()), pressed.x() + 1, square.Width, pressed.y(),
                              square.Height));
  }

  void thePointStaysOnASquareMadeSmaller() {
    std::vector<Key> far(40, Key{Qt::Key_Right, Qt::ShiftModifier});
    far.insert(far.end(), 40, Key{Qt::Key_Down, Qt::ShiftModifier});
    for (const Key& key : far) {
      Press(key);
    }
    QVERIFY(m_shown->ResizeClient({300, 250}));
    const ControlSize square = m_shown->window->Platform().ColImgSize();
    QCOMPARE(Point().Point(), QPoint(square.Width - 1, square.Height - 1));
    Press({Qt::Key_Return});
    QCOMPARE(m_shown->FGColorPanel().Colour(),
             ModelSquarePixel(ModelHueRow(0, HueRows()), square.Width - 1, square.Width,
                              square.Height - 1, square.Height));
  }

  // The marker lies over the square: the picture keeps its pixels, and the
  // screen shows them everywhere but on the marker's ring.
  void theMarkerIsDrawnOverThePictureAlone() {
    Press({Qt::Key_PageDown, Qt::ShiftModifier});
    for (const Key& key : {Key{Qt::Key_Right, Qt::ShiftModifier}, Key{Qt::Key_Down}}) {
      Press(key);
    }
    QVERIFY(Point().Marker().IsShown());
    const QRect square = huepick::DeviceRect(m_shown->ColImg());
    const QPoint at = Point().Point();
    VerifyScreen(at);
    Press({Qt::Key_Escape});
    QVERIFY(!Point().Marker().IsShown());
    VerifyScreen(std::nullopt);

    // At the very corner the ring is cut off at the square's edges.
    Press({Qt::Key_Up});
    Press({Qt::Key_Left, Qt::ShiftModifier});
    QCOMPARE(Point().Point(), QPoint(0, 0));
    VerifyScreen(QPoint(0, 0));
    ClickOnSquare({10, 10}, Qt::LeftButton);
    QVERIFY(!Point().Marker().IsShown());
    VerifyScreen(std::nullopt);
    QCOMPARE(square, huepick::DeviceRect(m_shown->ColImg()));
  }

  void theRingStandsOutFromTheColourAtThePoint() {
    QCOMPARE(PointMarker::ContrastTo(Qt::white), QColor(Qt::black));
    QCOMPARE(PointMarker::ContrastTo(Qt::black), QColor(Qt::white));
    QCOMPARE(PointMarker::ContrastTo(QColor(255, 255, 0)), QColor(Qt::black));
    QCOMPARE(PointMarker::ContrastTo(QColor(0, 0, 255)), QColor(Qt::white));
    QCOMPARE(PointMarker::ContrastTo(QColor(128, 128, 128)), QColor(Qt::black));
    QCOMPARE(PointMarker::ContrastTo(QColor(127, 127, 127)), QColor(Qt::white));
  }

  void eachChangeIsSaidOnce_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("English") << QLocale::English
                             << QStringList{"Foreground %1", "Background %1", "Hue %1 %2"};
    QTest::newRow("Korean") << QLocale::Korean
                            << QStringList{"전경색 %1", "배경색 %1", "색조 %1 %2"};
  }

  void eachChangeIsSaidOnce() {
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, words);
    UseLanguage(language);
    QSignalSpy spoken(&Spoken(), &SpokenPoint::Said);
    const ControlSize square = m_shown->window->Platform().ColImgSize();
    const auto hexAt = [&](int row, int c, int r) {
      return Hex(ModelSquarePixel(ModelHueRow(row, HueRows()), c, square.Width, r, square.Height));
    };
    Press({Qt::Key_Right});
    Press({Qt::Key_Return});
    // The same colour again changes nothing, so nothing is said.
    Press({Qt::Key_Space});
    Press({Qt::Key_PageUp});
    Press({Qt::Key_PageDown});
    // The point's colour changed with the hue: the pick says it, the hue step did not.
    Press({Qt::Key_Return, Qt::ShiftModifier});
    // Whatever sets a swatch is heard, a press of the mouse too.
    ClickOnSquare({square.Width - 1, 0}, Qt::LeftButton);
    ClickOnSquare({0, square.Height - 1}, Qt::RightButton);
    QStringList heard;
    for (const QList<QVariant>& arguments : spoken) {
      heard << arguments.at(0).toString();
    }
    const QStringList said{hexAt(0, 1, 0),
                           words[0].arg(hexAt(0, 1, 0)),
                           words[2].arg(1).arg(Hex(ModelHueRow(1, HueRows()))),
                           words[1].arg(hexAt(1, 1, 0)),
                           words[0].arg(hexAt(1, square.Width - 1, 0)),
                           words[1].arg(QStringLiteral("#000000"))};
    QCOMPARE(heard, said);
  }

  void thePointHoldsTheAccessibilityFocusOnTheSquare() {
    QAccessibleInterface* square = QAccessible::queryAccessibleInterface(&m_shown->ColImg());
    QCOMPARE(square->childCount(), 1);
    QAccessibleInterface* point = square->child(0);
    QVERIFY(point != nullptr);
    QCOMPARE(point->parent(), square);
    QCOMPARE(square->indexOfChild(point), 0);
    QCOMPARE(point->role(), QAccessible::Graphic);
    QCOMPARE(point->text(QAccessible::Name), QStringLiteral("Point"));
    QVERIFY(point->state().focusable);
    QVERIFY(point->state().focused);
    QVERIFY(point->text(QAccessible::Description).contains(QStringLiteral("Arrow keys")));
    Press({Qt::Key_Return, Qt::ShiftModifier});
    QCOMPARE(point->text(QAccessible::Description), QStringLiteral("Background #FFFFFF"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&m_shown->HueImg())->childCount(), 0);
    // No control took the keyboard focus on the way.
    QCOMPARE(QApplication::focusWidget(), nullptr);
  }

 private:
  void Press(const Key& key) { QTest::keyClick(m_shown->window.get(), key.key, key.modifiers); }

  [[nodiscard]] int HueRows() const { return m_shown->window->Platform().HueImgSize().Height; }

  [[nodiscard]] huepick::KeyboardPoint& Point() const {
    return *m_shown->ColImg().findChild<huepick::KeyboardPoint*>();
  }

  [[nodiscard]] SpokenPoint& Spoken() const { return *m_shown->ColImg().findChild<SpokenPoint*>(); }

  static QPoint Resolve(QPoint point, ControlSize square) {
    const auto axis = [](int value, int extent) {
      const int tenth = (extent + 5) / 10;
      return value >= 0 ? value : value == -3 ? extent - 1 : -value * tenth;
    };
    const QPoint tenths(axis(point.x(), square.Width), axis(point.y(), square.Height));
    // Two tenths down, then one pixel left from one tenth right.
    if (point == QPoint(-1, -2)) {
      return {tenths.x() - 1, tenths.y()};
    }
    return tenths;
  }

  // A click at the centre of a device pixel of the square.
  void ClickOnSquare(QPoint devicePixel, Qt::MouseButton button) {
    huepick::PictureView& square = m_shown->ColImg();
    const qreal ratio = square.devicePixelRatioF();
    const QPointF local =
        (QPointF(huepick::DeviceRect(square).topLeft() + devicePixel) + QPointF(0.5, 0.5)) / ratio -
        QPointF(square.mapTo(square.window(), QPoint(0, 0)));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(
          type, local, square.mapToGlobal(local), button,
          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
          Qt::NoModifier);
      QApplication::sendEvent(&square, &event);
    }
  }

  void VerifySquareFor(TColor hue) const {
    const ControlSize size = m_shown->window->Platform().ColImgSize();
    const huepick::PictureSurface& picture = m_shown->ColImg().Picture();
    for (const QPoint at :
         {QPoint(0, 0), QPoint(size.Width - 1, 0), QPoint(size.Width / 2, size.Height / 3),
          QPoint(size.Width - 1, size.Height - 1)}) {
      QCOMPARE(picture.Pixel(at.x(), at.y()),
               ModelSquarePixel(hue, at.x(), size.Width, at.y(), size.Height));
    }
  }

  // Every device pixel of the square on the screen: the model's, but on the
  // marker's ring around `marker`, which is black or white.
  void VerifyScreen(std::optional<QPoint> marker) const {
    QCoreApplication::processEvents();
    const QImage shot = m_shown->window->grab().toImage();
    const QRect square = huepick::DeviceRect(m_shown->ColImg());
    const ControlSize size = m_shown->window->Platform().ColImgSize();
    const TColor hue = ModelHueRow(LastHueY, HueRows());
    QRegion ring;
    QRgb ringColour = 0;
    if (marker) {
      for (const QRect& band : PointMarker::Ring(*marker, m_shown->ColImg().devicePixelRatioF())) {
        ring += band;
      }
      const TColor under = ModelSquarePixel(hue, marker->x(), size.Width, marker->y(), size.Height);
      ringColour = PointMarker::ContrastTo(QColor(ToRgb(under))).rgb();
    }
    int ringPixels = 0;
    for (int r = 0; r < size.Height; ++r) {
      for (int c = 0; c < size.Width; ++c) {
        const TColor model = ModelSquarePixel(hue, c, size.Width, r, size.Height);
        QCOMPARE(m_shown->ColImg().Picture().Pixel(c, r), model);
        const bool onRing = ring.contains(QPoint(c, r));
        ringPixels += onRing ? 1 : 0;
        const QRgb shown = shot.pixel(square.left() + c, square.top() + r);
        if (shown != (onRing ? ringColour : ToRgb(model))) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) shows %3, ring %4")
                               .arg(c)
                               .arg(r)
                               .arg(shown, 8, 16)
                               .arg(onRing)));
        }
      }
    }
    QCOMPARE(ringPixels > 0, marker.has_value());
  }

  std::unique_ptr<ShownWindow> m_shown;
};

HUEPICK_WINDOW_TEST_MAIN(KeyboardTest)

#include "KeyboardTest.moc"
