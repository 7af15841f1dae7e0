// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QTest>

#include "ShownWindow.h"
#include "WindowTestMain.h"
#include "window/Application.h"

using huepick::testing::ShownWindow;

namespace {

QAccessibleInterface& AccessibleOf(QWidget& control) {
  return *QAccessible::queryAccessibleInterface(&control);
}

QString NameOf(QWidget& control) { return AccessibleOf(control).text(QAccessible::Name); }

void UseLanguage(QLocale::Language language) {
  static_cast<huepick::Application*>(qApp)->UseLanguageOf(QLocale(language));
}

}  // namespace

class AccessibilityTest final : public QObject {
  Q_OBJECT

 public:
  AccessibilityTest() = default;
  Q_DISABLE_COPY_MOVE(AccessibilityTest)

 private slots:
  void init() { UseLanguage(QLocale::English); }
  void cleanup() { UseLanguage(QLocale::English); }

  void everyControlTellsWhatItIs_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    struct Row {
      const char* control;
      QAccessible::Role role;
      const char* english[2];
      const char* korean[2];
    };
    // The swatches at their stored colours, white and black, and Label2 after a render of 12 ms.
    const Row rows[] = {
        {"Main",
         QAccessible::Window,
         {"HuePick",
          "Pick a hue on the bar, then the foreground and background colours on the square."},
         {"색상선택 예제", "막대에서 색조를 고른 다음, 사각형에서 전경색과 배경색을 고릅니다."}},
        {"HueImg",
         QAccessible::Graphic,
         {"Hue bar", "Press or drag with the left button to choose the hue of the colour square."},
         {"색조 막대", "왼쪽 버튼으로 누르거나 끌어서 색상 사각형의 색조를 고릅니다."}},
        {"ColImg",
         QAccessible::Graphic,
         {"Colour square",
          "Press or drag with the left button to set the foreground colour, with the right button "
          "the background colour."},
         {"색상 사각형",
          "왼쪽 버튼으로 누르거나 끌면 전경색을, 오른쪽 버튼으로 누르거나 끌면 배경색을 "
          "정합니다."}},
        {"Label1",
         QAccessible::StaticText,
         {"Selected colours", "The selected colours: foreground, then background."},
         {"선택된 색상", "선택된 색상: 전경색, 그다음 배경색입니다."}},
        {"Label2",
         QAccessible::StaticText,
         {"Render time 12 ms", "How long the last painting of the colour square took."},
         {"렌더링 시간 12밀리초", "색상 사각형을 마지막으로 그리는 데 걸린 시간입니다."}},
        {"FGColorPanel",
         QAccessible::Graphic,
         {"Foreground colour #FFFFFF",
          "The colour last taken from the square with the left button, or picked from the screen. "
          "Contrast with background 21:1 — AAA"},
         {"전경색 #FFFFFF",
          "왼쪽 버튼으로 사각형에서 가져오거나 화면에서 고른 마지막 색입니다. 배경색과의 대비 21:1 "
          "— AAA"}},
        {"BGColorPanel",
         QAccessible::Graphic,
         {"Background colour #000000",
          "The colour last taken from the square with the right button, or picked from the screen. "
          "Contrast with foreground 21:1 — AAA"},
         {"배경색 #000000",
          "오른쪽 버튼으로 사각형에서 가져오거나 화면에서 고른 마지막 색입니다. 전경색과의 대비 "
          "21:1 — AAA"}},
        {"HorzScrollBar",
         QAccessible::ScrollBar,
         {"Horizontal scrolling", "Shown while the window is too narrow for all of its controls."},
         {"가로 스크롤", "창이 너무 좁아 모든 컨트롤을 보여 줄 수 없을 때 나타납니다."}},
    };
    for (const Row& row : rows) {
      QTest::addRow("English %s", row.control)
          << QLocale::English << QString::fromLatin1(row.control) << row.role
          << QString::fromUtf8(row.english[0]) << QString::fromUtf8(row.english[1]);
      QTest::addRow("Korean %s", row.control)
          << QLocale::Korean << QString::fromLatin1(row.control) << row.role
          << QString::fromUtf8(row.korean[0]) << QString::fromUtf8(row.korean[1]);
    }
  }

  void everyControlTellsWhatItIs() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    UseLanguage(language);
    ShownWindow shown;
    shown.window->Platform().SetLabel2Caption("12");
    QWidget* widget = control == shown.window->objectName()
                          ? shown.window.get()
                          : shown.window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface& accessible = AccessibleOf(*widget);
    QCOMPARE(accessible.role(), role);
    QCOMPARE(accessible.text(QAccessible::Name), name);
    QCOMPARE(accessible.text(QAccessible::Description), description);
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
  }

  // The bridge asks for the application object's interface before any window's.
  void applicationKeepsQtsOwnInterface() {
    ShownWindow shown;
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application != nullptr);
    QCOMPARE(application->role(), QAccessible::Application);
  }

  void captionsStayAsStoredInEveryLanguage_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("English") << QLocale::English;
    QTest::newRow("Korean") << QLocale::Korean;
    QTest::newRow("untranslated") << QLocale::German;
  }

  void captionsStayAsStoredInEveryLanguage() {
    QFETCH(QLocale::Language, language);
    UseLanguage(language);
    ShownWindow shown;
    QCOMPARE(shown.window->windowTitle(), QStringLiteral("색상선택 예제"));
    QCOMPARE(shown.Label1().text(), QStringLiteral("선택된 색상"));
    // The handlers are bound by their stored names whatever the language.
    QVERIFY(shown.reports.empty());
  }

  void untranslatedLanguageGetsEnglish() {
    UseLanguage(QLocale::German);
    ShownWindow shown;
    QCOMPARE(NameOf(shown.HueImg()), QStringLiteral("Hue bar"));
  }

  void swatchesTellTheirColour() {
    ShownWindow shown;
    // Through a pick, as the user makes it.
    QVERIFY(shown.Show());
    QTest::mouseClick(&shown.ColImg(), Qt::LeftButton, {}, {200, 100});
    const huepick::TColor picked = shown.ColImg().Picture().Pixel(200, 100);
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(huepick::RedOf(picked), 2, 16, QLatin1Char('0'))
                            .arg(huepick::GreenOf(picked), 2, 16, QLatin1Char('0'))
                            .arg(huepick::BlueOf(picked), 2, 16, QLatin1Char('0'))
                            .toUpper();
    QCOMPARE(NameOf(shown.FGColorPanel()), QStringLiteral("Foreground colour ") + hex);
    QVERIFY(shown.FGColorPanel().toolTip().startsWith(hex + u'\n'));

    shown.window->Platform().SetFGColorPanelColor(huepick::MakeColour(0x12, 0x34, 0xAB));
    QCOMPARE(NameOf(shown.FGColorPanel()), QStringLiteral("Foreground colour #1234AB"));

    // Off the picture the swatch shows, and tells, the window's background.
    shown.window->Platform().SetBGColorPanelColor(huepick::clInvalidColour);
    const QString window = shown.window->palette().color(QPalette::Window).name().toUpper();
    QCOMPARE(NameOf(shown.BGColorPanel()), QStringLiteral("Background colour ") + window);
    QVERIFY(shown.BGColorPanel().toolTip().startsWith(window + u'\n'));
  }

  void renderTimeToldInMilliseconds() {
    ShownWindow shown;
    QCOMPARE(NameOf(shown.Label2()),
             QStringLiteral("Render time %1 ms").arg(shown.Label2().text()));
    shown.window->Platform().SetLabel2Caption("12");
    QCOMPARE(shown.Label2().text(), QStringLiteral("12"));
    QCOMPARE(NameOf(shown.Label2()), QStringLiteral("Render time 12 ms"));
  }

  void tabMovesNoFocus() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    shown.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(shown.window.get(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), nullptr);
    }
  }
};

HUEPICK_WINDOW_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
