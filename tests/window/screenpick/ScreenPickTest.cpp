// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "ShownWindow.h"
#include "WindowTestMain.h"
#include "window/Application.h"
#include "window/screenpick/ScreenPickController.h"
#include "window/screenpick/ScreenPicker.h"

using huepick::MakeColour;
using huepick::ScreenPickController;
using huepick::ScreenPicker;
using huepick::SwatchPanel;
using huepick::TColor;
using huepick::testing::ShownWindow;

namespace {

// A picker whose availability and answers the test decides.
class FakePicker final : public ScreenPicker {
 public:
  [[nodiscard]] QString Unavailable() const override { return unavailable; }
  void Pick() override { ++picks; }

  void SetUnavailable(const QString& reason) {
    unavailable = reason;
    emit AvailabilityChanged();
  }

  QString unavailable;
  int picks = 0;
};

constexpr TColor kForeground = MakeColour(0x12, 0x34, 0x56);
constexpr TColor kBackground = MakeColour(0xFA, 0x80, 0x07);

void UseLanguage(QLocale::Language language) {
  static_cast<huepick::Application*>(qApp)->UseLanguageOf(QLocale(language));
}

}  // namespace

class ScreenPickTest final : public QObject {
  Q_OBJECT

 public:
  ScreenPickTest() = default;
  Q_DISABLE_COPY_MOVE(ScreenPickTest)

 private slots:
  void init() { Make(QLocale::English); }

  void cleanup() {
    UseLanguage(QLocale::English);
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
    m_shown.reset();
  }

  void keysAndEntriesPickIntoTheirSwatch_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("background");
    QTest::newRow("Ctrl+P foreground") << false << false;
    QTest::newRow("Ctrl+Shift+P background") << false << true;
    QTest::newRow("foreground menu") << true << false;
    QTest::newRow("background menu") << true << true;
  }

  // The colour picked lands in the swatch asked for, the other keeps its own.
  void keysAndEntriesPickIntoTheirSwatch() {
    QFETCH(bool, byMenu);
    QFETCH(bool, background);
    SwatchPanel& target = background ? m_shown->BGColorPanel() : m_shown->FGColorPanel();
    const TColor other = background ? kForeground : kBackground;
    if (byMenu) {
      QAction* entry = Entry(target, "Pick from screen");
      QVERIFY(entry != nullptr);
      QVERIFY(entry->isEnabled());
      entry->trigger();
    } else {
      QTest::keyClick(m_shown->window.get(), Qt::Key_P,
                      background ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    }
    QCOMPARE(m_picker->picks, 1);
    // A second start while one runs is not another pick.
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_picker->picks, 1);

    QSignalSpy changed(&target, &SwatchPanel::ValueChanged);
    emit m_picker->Picked(MakeColour(0x3A, 0x7B, 0xC8));
    QCOMPARE(target.Colour(), MakeColour(0x3A, 0x7B, 0xC8));
    QCOMPARE(changed.size(), 1);
    QCOMPARE((background ? m_shown->FGColorPanel() : m_shown->BGColorPanel()).Colour(), other);
    QVERIFY(m_shown->reports.empty());
  }

  // A cancel changes nothing and says nothing; a failure is told, and the
  // swatches keep their colours. Either way the next key starts a new pick.
  void cancelAndFailureKeepTheColours() {
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
    emit m_picker->Cancelled();
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
    emit m_picker->Failed(QStringLiteral("The portal fell over."));
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
    QCOMPARE(m_shown->BGColorPanel().Colour(), kBackground);
    QCOMPARE(m_shown->reports.size(), 1U);
    QCOMPARE(m_shown->reports[0].message, QStringLiteral("The portal fell over."));
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_picker->picks, 3);
  }

  // Unavailable: both entries disabled with the reason as their tooltip, and
  // the shortcut tells it once, however often it is pressed.
  void unavailablePickSaysWhyOnce() {
    const QString reason = QStringLiteral("No desktop portal answers.");
    m_picker->SetUnavailable(reason);
    for (SwatchPanel* swatch : {&m_shown->FGColorPanel(), &m_shown->BGColorPanel()}) {
      QAction* entry = Entry(*swatch, "Pick from screen");
      QVERIFY(entry != nullptr);
      QVERIFY(!entry->isEnabled());
      QCOMPARE(entry->toolTip(), reason);
    }
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
      QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(m_picker->picks, 0);
    QCOMPARE(m_shown->reports.size(), 1U);
    QCOMPARE(m_shown->reports[0].message, reason);

    // Once it can, the entries come back.
    m_picker->SetUnavailable({});
    QVERIFY(Entry(m_shown->FGColorPanel(), "Pick from screen")->isEnabled());
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_picker->picks, 1);
  }

  void menuOffersPickAndContrast_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("copy");
    QTest::newRow("English") << QLocale::English << "Pick from screen"
                             << "Copy contrast ratio";
    QTest::newRow("Korean") << QLocale::Korean << "화면에서 고르기"
                            << "대비율 복사";
  }

  // The menu a right press opens: the colour's texts, the contrast ratio and
  // the pick with its key, in the user's language.
  void menuOffersPickAndContrast() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, pick);
    QFETCH(QString, copy);
    Make(language);
    SwatchPanel& panel = m_shown->BGColorPanel();
    QTest::mousePress(&panel, Qt::RightButton, {}, {12, 8});
    QTest::mouseRelease(&panel, Qt::RightButton, {}, {12, 8});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      texts << action->text();
    }
    QVERIFY2(texts.contains(copy), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(pick), qPrintable(texts.join(u'|')));
    QCOMPARE(Entry(panel, pick)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QVERIFY(menu->toolTipsVisible());

    // #123456 with #FA8007: luminances 0.0325 and 0.3578, a ratio of 4.94.
    QGuiApplication::clipboard()->clear();
    const QList<QAction*> actions = menu->actions();
    QAction* copyEntry = actions[static_cast<int>(texts.indexOf(copy))];
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyEntry).center());
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4.9:1"));
  }

  void tooltipsAndDescriptionsTellTheContrast_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<TColor>("foreground");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<QString>("foregroundTells");
    QTest::addColumn<QString>("backgroundTells");
    QTest::newRow("4.6:1, AA") << QLocale::English << MakeColour(0x75, 0x75, 0x75)
                               << huepick::clWhite
                               << "Contrast with background 4.6:1 — AA (AAA for large text)"
                               << "Contrast with foreground 4.6:1 — AA (AAA for large text)";
    QTest::newRow("#777777 on white, 4.48, shown as 4.4")
        << QLocale::English << MakeColour(0x77, 0x77, 0x77) << huepick::clWhite
        << "Contrast with background 4.4:1 — AA for large text only"
        << "Contrast with foreground 4.4:1 — AA for large text only";
    QTest::newRow("equal") << QLocale::English << kBackground << kBackground
                           << "Contrast with background 1:1 — fails AA"
                           << "Contrast with foreground 1:1 — fails AA";
    QTest::newRow("Korean 21:1") << QLocale::Korean << huepick::clBlack << huepick::clWhite
                                 << "배경색과의 대비 21:1 — AAA"
                                 << "전경색과의 대비 21:1 — AAA";
    QTest::newRow("Korean AA") << QLocale::Korean << MakeColour(0x75, 0x75, 0x75)
                               << huepick::clWhite << "배경색과의 대비 4.6:1 — AA (큰 글자는 AAA)"
                               << "전경색과의 대비 4.6:1 — AA (큰 글자는 AAA)";
  }

  // Whichever swatch changes, both tell the new contrast after their colour.
  void tooltipsAndDescriptionsTellTheContrast() {
    QFETCH(QLocale::Language, language);
    QFETCH(TColor, foreground);
    QFETCH(TColor, background);
    QFETCH(QString, foregroundTells);
    QFETCH(QString, backgroundTells);
    Make(language);
    m_shown->window->Platform().SetBGColorPanelColor(background);
    m_shown->window->Platform().SetFGColorPanelColor(foreground);
    for (auto [swatch, tells] : {std::pair{&m_shown->FGColorPanel(), foregroundTells},
                                 std::pair{&m_shown->BGColorPanel(), backgroundTells}}) {
      QCOMPARE(swatch->toolTip(), swatch->AccessibleValue() + u'\n' + tells);
      const QString description =
          QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Description);
      QVERIFY2(description.endsWith(u' ' + tells), qPrintable(description));
    }
  }

 private:
  // A window in `language` whose picker is a fake, with two known colours.
  void Make(QLocale::Language language) {
    UseLanguage(language);
    m_shown.reset();
    m_shown = std::make_unique<ShownWindow>();
    auto picker = std::make_unique<FakePicker>();
    m_picker = picker.get();
    m_shown->window->findChild<ScreenPickController*>()->UsePicker(std::move(picker));
    m_shown->window->Platform().SetFGColorPanelColor(kForeground);
    m_shown->window->Platform().SetBGColorPanelColor(kBackground);
    // The keys are the window's: they act while it is the active window.
    QVERIFY(m_shown->Show());
    QVERIFY(QTest::qWaitForWindowActive(m_shown->window.get()));
  }

  static QAction* Entry(const SwatchPanel& swatch, const QString& text) {
    for (QAction* action : swatch.actions()) {
      if (action->text() == text) {
        return action;
      }
    }
    return nullptr;
  }

  std::unique_ptr<ShownWindow> m_shown;
  FakePicker* m_picker = nullptr;
};

HUEPICK_WINDOW_TEST_MAIN(ScreenPickTest)
#include "ScreenPickTest.moc"
