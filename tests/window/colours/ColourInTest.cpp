// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolTip>

#include "ShownWindow.h"
#include "SwatchTestWindow.h"
#include "WindowTestMain.h"
#include "window/Application.h"
#include "window/accessible/SpokenPoint.h"

using huepick::LastHueY;
using huepick::MakeColour;
using huepick::SpokenPoint;
using huepick::SwatchPanel;
using huepick::TColor;
using huepick::testing::kBackground;
using huepick::testing::kForeground;
using huepick::testing::ShownWindow;
using huepick::testing::SwatchTestWindow;
using huepick::testing::UseLanguage;

namespace {

void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

std::unique_ptr<QMimeData> TextData(const QString& text) {
  auto data = std::make_unique<QMimeData>();
  data->setText(text);
  return data;
}

std::unique_ptr<QMimeData> ColourData(const QColor& colour) {
  auto data = std::make_unique<QMimeData>();
  data->setColorData(colour);
  return data;
}

}  // namespace

class ColourInTest final : public QObject {
  Q_OBJECT

 public:
  ColourInTest() = default;
  Q_DISABLE_COPY_MOVE(ColourInTest)

 private slots:
  void init() {
    QVERIFY(m_window.Start());
    m_shown = &m_window.Shown();
  }

  void cleanup() {
    QToolTip::hideText();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QCOMPARE(LastHueY, 0);
    m_window.Stop();
  }

  void keysPasteIntoTheirSwatch_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("colour");
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto ctrlShift = Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+V hex") << ctrl << "#3a7bc8" << MakeColour(0x3A, 0x7B, 0xC8);
    QTest::newRow("Ctrl+V hex without hash, spaces around") << ctrl << "  3A7BC8\n"
                                                            << MakeColour(0x3A, 0x7B, 0xC8);
    QTest::newRow("Ctrl+V name") << ctrl << "RebeccaPurple" << MakeColour(0x66, 0x33, 0x99);
    QTest::newRow("Ctrl+Shift+V rgb")
        << ctrlShift << "rgb(29, 164, 192)" << MakeColour(29, 164, 192);
    QTest::newRow("Ctrl+Shift+V oklch out of gamut")
        << ctrlShift << "oklch(70% 0.4 30)" << MakeColour(0xFF, 0x58, 0x43);
  }

  // The clipboard's colour goes into the foreground swatch with Ctrl+V, the
  // background with Ctrl+Shift+V; the other keeps its colour.
  void keysPasteIntoTheirSwatch() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(TColor, colour);
    SetClipboardText(text);
    QTest::keyClick(m_shown->window.get(), Qt::Key_V, modifiers);
    const bool background = modifiers.testFlag(Qt::ShiftModifier);
    QCOMPARE(m_shown->FGColorPanel().Colour(), background ? kForeground : colour);
    QCOMPARE(m_shown->BGColorPanel().Colour(), background ? colour : kBackground);
  }

  void refusedPasteChangesNothing_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown name") << QLocale::English << "reddish"
                                  << "No colour pasted: unknown colour name";
    QTest::newRow("two colours") << QLocale::English << "red blue"
                                 << "No colour pasted: the text is not one colour";
    QTest::newRow("arguments") << QLocale::English << "rgb(1 2)"
                               << "No colour pasted: wrong number of arguments";
    QTest::newRow("not finite") << QLocale::English << "rgb(1e999 0 0)"
                                << "No colour pasted: a number is not finite";
    QTest::newRow("alpha") << QLocale::English << "#3a7bc880"
                           << "No colour pasted: the swatches hold opaque colours";
    QTest::newRow("too long") << QLocale::English << QString(1100, u' ') + "red"
                              << "No colour pasted: the text is longer than 1 KiB";
    QTest::newRow("control") << QLocale::English << "red\x1b"
                             << "No colour pasted: the text holds control characters";
    QTest::newRow("empty") << QLocale::English << QString()
                           << "No colour pasted: there is neither a colour nor text";
    QTest::newRow("Korean alpha")
        << QLocale::Korean << "transparent"
        << "색상을 붙여넣지 못했습니다: 견본에는 불투명한 색상만 담깁니다";
  }

  // What is no colour leaves both swatches as they were, and says why
  // beside the swatch and to the screen reader.
  void refusedPasteChangesNothing() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, text);
    QFETCH(QString, message);
    UseLanguage(language);
    if (!text.isEmpty()) {
      SetClipboardText(text);
    }
    QTest::keyClick(m_shown->window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
    QCOMPARE(m_shown->BGColorPanel().Colour(), kBackground);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), message);
    QCOMPARE(Spoken().Description(), message);
  }

  void qtColourPastes() {
    auto data = ColourData(QColor(0x3A, 0x7B, 0xC8));
    QGuiApplication::clipboard()->setMimeData(data.release());
    QTest::keyClick(m_shown->window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_shown->BGColorPanel().Colour(), MakeColour(0x3A, 0x7B, 0xC8));

    auto translucent = ColourData(QColor(0x3A, 0x7B, 0xC8, 0x80));
    QGuiApplication::clipboard()->setMimeData(translucent.release());
    QTest::keyClick(m_shown->window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
    QCOMPARE(Spoken().Description(), "No colour pasted: the swatches hold opaque colours");
  }

  void menuPasteNamesItsColour_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("foreground") << QLocale::English << "FGColorPanel"
                                << "hsl(210 55% 51%)"
                                << "Paste #3D82C7"
                                << "Paste #3D82C7";
    QTest::newRow("background") << QLocale::English << "BGColorPanel"
                                << "navy"
                                << "Paste #000080"
                                << "Paste #000080";
    QTest::newRow("no colour") << QLocale::English << "FGColorPanel"
                               << "reddish"
                               << "Paste colour"
                               << "The clipboard holds no colour: unknown colour name";
    QTest::newRow("Korean") << QLocale::Korean << "BGColorPanel"
                            << "#fff"
                            << "#FFFFFF 붙여넣기"
                            << "#FFFFFF 붙여넣기";
    QTest::newRow("Korean no colour") << QLocale::Korean << "FGColorPanel"
                                      << "rgb(1 2 3 4)"
                                      << "색상 붙여넣기"
                                      << "클립보드에 색상이 없습니다: 인수의 개수가 맞지 않습니다";
  }

  // The entry names the colour it would take and takes it; disabled, it
  // tells why.
  void menuPasteNamesItsColour() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, swatch);
    QFETCH(QString, text);
    QFETCH(QString, entryText);
    QFETCH(QString, toolTip);
    UseLanguage(language);
    SetClipboardText(text);
    SwatchPanel& panel = Swatch(swatch);
    QMenu* menu = OpenMenu(panel);
    QVERIFY(menu != nullptr);
    QAction* entry = EntryStarting(*menu, entryText);
    QVERIFY2(entry != nullptr, qPrintable(entryText));
    QCOMPARE(entry->toolTip(), toolTip);
    // An entry that takes a colour has its own text as its tooltip.
    const bool enabled = toolTip == entryText;
    QCOMPARE(entry->isEnabled(), enabled);
    const TColor before = panel.Colour();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    if (enabled) {
      QTRY_COMPARE(panel.AccessibleValue(), entryText.mid(entryText.indexOf(u'#'), 7));
    } else {
      QCOMPARE(panel.Colour(), before);
    }
    QVERIFY(m_shown->reports.empty());
  }

  void dropTakesOrTells_data() {
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<bool>("qtColour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("message");
    QTest::newRow("Qt colour") << "FGColorPanel" << true << "#3a7bc8"
                               << "#3A7BC8" << QString();
    QTest::newRow("text") << "BGColorPanel" << false << "lab(29.2345% 39.3825 20.0664)"
                          << "#7D2329" << QString();
    QTest::newRow("bad text") << "FGColorPanel" << false << "not a colour"
                              << "#123456"
                              << "No colour dropped: the text is not one colour";
    QTest::newRow("neither") << "BGColorPanel" << false << QString() << "#FA8007"
                             << "No colour dropped: there is neither a colour nor text";
  }

  // While a drag is over a swatch its frame shows whether the swatch would
  // take what the drag carries; a drop takes a colour or tells why not.
  void dropTakesOrTells() {
    QFETCH(QString, swatch);
    QFETCH(bool, qtColour);
    QFETCH(QString, text);
    QFETCH(QString, taken);
    QFETCH(QString, message);
    SwatchPanel& panel = Swatch(swatch);
    std::unique_ptr<QMimeData> data;
    if (qtColour) {
      data = ColourData(QColor(text));
    } else if (!text.isNull()) {
      data = TextData(text);
    } else {
      data = std::make_unique<QMimeData>();
      data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    }
    const QPoint at(10, 8);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &enter);
    QVERIFY(enter.isAccepted());
    const QPalette palette = panel.palette();
    const QColor mark = message.isEmpty() ? palette.color(QPalette::Highlight)
                                          : palette.color(QPalette::WindowText);
    const QImage over = panel.grab().toImage();
    QCOMPARE(over.pixelColor(2, panel.height() / 2), mark);
    if (message.isEmpty()) {
      QCOMPARE(over.pixelColor(panel.width() / 2, panel.height() / 2).name().toUpper(), taken);
    }

    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &drop);
    QCOMPARE(drop.isAccepted(), message.isEmpty());
    QCOMPARE(panel.AccessibleValue(), taken);
    QVERIFY(panel.grab().toImage().pixelColor(2, panel.height() / 2) != mark);
    if (!message.isEmpty()) {
      QCOMPARE(Spoken().Description(), message);
      QTRY_COMPARE(QToolTip::text(), message);
    }
  }

  void swapAndResetFromKeysAndMenus_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("keys") << false;
    QTest::newRow("menus") << true;
  }

  // X swaps the swatches, D gives back the stored white and black, and the
  // contrast in the tooltips follows each change.
  void swapAndResetFromKeysAndMenus() {
    QFETCH(bool, fromMenu);
    m_shown->FGColorPanel().SetColour(MakeColour(0x77, 0x77, 0x77));
    m_shown->BGColorPanel().SetColour(huepick::clBlack);
    Act(fromMenu, Qt::Key_X, "Swap colours", m_shown->FGColorPanel());
    QCOMPARE(m_shown->FGColorPanel().AccessibleValue(), "#000000");
    QCOMPARE(m_shown->BGColorPanel().AccessibleValue(), "#777777");
    QVERIFY2(
        m_shown->BGColorPanel().toolTip().startsWith("#777777\nContrast with foreground 4.6:1"),
        qPrintable(m_shown->BGColorPanel().toolTip()));
    QCOMPARE(Spoken().Description(), "Background #777777");

    Act(fromMenu, Qt::Key_D, "Reset colours", m_shown->BGColorPanel());
    QCOMPARE(m_shown->FGColorPanel().AccessibleValue(), "#FFFFFF");
    QCOMPARE(m_shown->BGColorPanel().AccessibleValue(), "#000000");
    QVERIFY2(m_shown->FGColorPanel().toolTip().startsWith("#FFFFFF\nContrast with background 21:1"),
             qPrintable(m_shown->FGColorPanel().toolTip()));
  }

  // Entries made with the window are in the language it started in.
  void menuEntriesInKorean() {
    UseLanguage(QLocale::Korean);
    QVERIFY(m_window.Start());
    m_shown = &m_window.Shown();
    QMenu* menu = OpenMenu(m_shown->FGColorPanel());
    QVERIFY(menu != nullptr);
    QVERIFY(EntryStarting(*menu, "색상 맞바꾸기") != nullptr);
    QVERIFY(EntryStarting(*menu, "색상 초기화") != nullptr);
    QVERIFY(EntryStarting(*menu, "색상 붙여넣기") != nullptr);
  }

  // The offscreen platform has no selection: a middle press changes nothing.
  void middlePressWithoutSelectionChangesNothing() {
    QVERIFY(!QGuiApplication::clipboard()->supportsSelection());
    SetClipboardText("#3a7bc8");
    QTest::mouseClick(&m_shown->FGColorPanel(), Qt::MiddleButton, {}, {10, 8});
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
  }

 private:
  [[nodiscard]] SwatchPanel& Swatch(const QString& name) const {
    return *m_shown->window->findChild<SwatchPanel*>(name);
  }

  [[nodiscard]] SpokenPoint& Spoken() const {
    return *m_shown->window->findChild<SpokenPoint*>(QStringLiteral("ColImgPoint"));
  }

  static QMenu* OpenMenu(SwatchPanel& panel) {
    QTest::mousePress(&panel, Qt::RightButton, {}, {12, 8});
    QTest::mouseRelease(&panel, Qt::RightButton, {}, {12, 8});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr && !QTest::qWaitForWindowExposed(menu)) {
      return nullptr;
    }
    return menu;
  }

  static QAction* EntryStarting(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
      if (action->text() == text) {
        return action;
      }
    }
    return nullptr;
  }

  void Act(bool fromMenu, Qt::Key key, const QString& entryText, SwatchPanel& panel) {
    if (!fromMenu) {
      QTest::keyClick(m_shown->window.get(), key);
      return;
    }
    QMenu* menu = OpenMenu(panel);
    QVERIFY(menu != nullptr);
    QAction* entry = EntryStarting(*menu, entryText);
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->shortcut(), QKeySequence(key));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  SwatchTestWindow m_window;
  ShownWindow* m_shown = nullptr;
};

HUEPICK_WINDOW_TEST_MAIN(ColourInTest)
#include "ColourInTest.moc"
