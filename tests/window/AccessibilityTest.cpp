#include <QAccessible>
#include <QTest>

#include "ShownWindow.h"
#include "WindowTestMain.h"

using huepick::testing::ShownWindow;

namespace {

QString ValueOf(QWidget& control) {
  return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Value);
}

}  // namespace

class AccessibilityTest final : public QObject {
  Q_OBJECT

 public:
  AccessibilityTest() = default;
  Q_DISABLE_COPY_MOVE(AccessibilityTest)

 private slots:
  void everyControlHasNameAndDescription_data() {
    QTest::addColumn<QString>("control");
    for (const char* name :
         {"HueImg", "ColImg", "Label1", "Label2", "FGColorPanel", "BGColorPanel"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void everyControlHasNameAndDescription() {
    QFETCH(QString, control);
    ShownWindow shown;
    auto* widget = shown.window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
  }

  void swatchesTellTheirColour() {
    ShownWindow shown;
    QCOMPARE(ValueOf(shown.FGColorPanel()), QStringLiteral("#FFFFFF"));
    QCOMPARE(ValueOf(shown.BGColorPanel()), QStringLiteral("#000000"));

    // Through a pick, as the user makes it.
    QVERIFY(shown.Show());
    QTest::mouseClick(&shown.ColImg(), Qt::LeftButton, {}, {200, 100});
    const huepick::TColor picked = shown.ColImg().Picture().Pixel(200, 100);
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(huepick::RedOf(picked), 2, 16, QLatin1Char('0'))
                            .arg(huepick::GreenOf(picked), 2, 16, QLatin1Char('0'))
                            .arg(huepick::BlueOf(picked), 2, 16, QLatin1Char('0'))
                            .toUpper();
    QCOMPARE(ValueOf(shown.FGColorPanel()), hex);
    QCOMPARE(shown.FGColorPanel().toolTip(), hex);

    shown.window->SetFGColorPanelColor(huepick::MakeColour(0x12, 0x34, 0xAB));
    QCOMPARE(ValueOf(shown.FGColorPanel()), QStringLiteral("#1234AB"));

    // Off the picture the swatch shows, and tells, the window's background.
    shown.window->SetBGColorPanelColor(huepick::clInvalidColour);
    const QString window = shown.window->palette().color(QPalette::Window).name().toUpper();
    QCOMPARE(ValueOf(shown.BGColorPanel()), window);
    QCOMPARE(shown.BGColorPanel().toolTip(), window);
  }

  void renderTimeToldInMilliseconds() {
    ShownWindow shown;
    QCOMPARE(ValueOf(shown.Label2()), shown.Label2().text() + QStringLiteral(" ms"));
    shown.window->SetLabel2Caption("12");
    QCOMPARE(shown.Label2().text(), QStringLiteral("12"));
    QCOMPARE(ValueOf(shown.Label2()), QStringLiteral("12 ms"));
  }

  void tabMovesNoFocus() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QApplication::setActiveWindow(shown.window.get());
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(shown.window.get(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), nullptr);
    }
  }
};

HUEPICK_WINDOW_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
