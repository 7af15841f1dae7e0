// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QAction>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include "ShownWindow.h"
#include "SwatchTestWindow.h"
#include "WindowTestMain.h"
#include "window/Application.h"
#include "window/colours/ColourDrag.h"

using huepick::LastHueY;
using huepick::SwatchPanel;
using huepick::TColor;
using huepick::testing::kBackground;
using huepick::testing::kForeground;
using huepick::testing::ShownWindow;
using huepick::testing::SwatchTestWindow;
using huepick::testing::UseLanguage;

namespace {

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace

class ColourOutTest final : public QObject {
  Q_OBJECT

 public:
  ColourOutTest() = default;
  Q_DISABLE_COPY_MOVE(ColourOutTest)

 private slots:
  void init() {
    QVERIFY(m_window.Start());
    m_shown = &m_window.Shown();
  }

  void cleanup() { m_window.Stop(); }

  void menuEntryCopiesItsText_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("copied");
    QTest::newRow("foreground hex") << QLocale::English << "FGColorPanel" << 0 << "Copy #123456"
                                    << "#123456";
    QTest::newRow("foreground rgb")
        << QLocale::English << "FGColorPanel" << 1 << "Copy rgb(18, 52, 86)"
        << "rgb(18, 52, 86)";
    QTest::newRow("background hex") << QLocale::English << "BGColorPanel" << 0 << "Copy #FA8007"
                                    << "#FA8007";
    QTest::newRow("background rgb")
        << QLocale::English << "BGColorPanel" << 1 << "Copy rgb(250, 128, 7)"
        << "rgb(250, 128, 7)";
    QTest::newRow("foreground hsl")
        << QLocale::English << "FGColorPanel" << 2 << "Copy hsl(210 65.4% 20.4%)"
        << "hsl(210 65.4% 20.4%)";
    QTest::newRow("background oklch")
        << QLocale::English << "BGColorPanel" << 3 << "Copy oklch(72.51% 0.1807 53.79)"
        << "oklch(72.51% 0.1807 53.79)";
    QTest::newRow("Korean foreground hex")
        << QLocale::Korean << "FGColorPanel" << 0 << "#123456 복사"
        << "#123456";
    QTest::newRow("Korean background rgb")
        << QLocale::Korean << "BGColorPanel" << 1 << "rgb(250, 128, 7) 복사"
        << "rgb(250, 128, 7)";
  }

  // A right press on the swatch opens the menu there, in the user's
  // language; clicking an entry copies the text it names and changes no
  // colour.
  void menuEntryCopiesItsText() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, swatch);
    QFETCH(int, entry);
    QFETCH(QString, entryText);
    QFETCH(QString, copied);
    UseLanguage(language);
    SwatchPanel& panel = Swatch(swatch);
    QTest::mousePress(&panel, Qt::RightButton, {}, {12, 8});
    QTest::mouseRelease(&panel, Qt::RightButton, {}, {12, 8});

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> actions = menu->actions();
    QVERIFY(actions.size() > entry);
    QCOMPARE(actions[entry]->text(), entryText);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[entry]).center());

    QTRY_COMPARE(ClipboardText(), copied);
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
    QCOMPARE(m_shown->BGColorPanel().Colour(), kBackground);
    QCOMPARE(LastHueY, 0);
  }

  void shortcutCopiesItsSwatch_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Ctrl+C foreground") << Qt::KeyboardModifiers(Qt::ControlModifier) << "#123456";
    QTest::newRow("Ctrl+Shift+C background")
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "#FA8007";
  }

  // The keys work with no control focused, and focus none.
  void shortcutCopiesItsSwatch() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, copied);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(m_shown->window.get(), Qt::Key_C, modifiers);
    QCOMPARE(ClipboardText(), copied);
    QCOMPARE(QApplication::focusWidget(), nullptr);
  }

  // A right press on a swatch is the menu's alone, and the open menu holds
  // the pointer: a right drag on over the square sets no background.
  void rightPressOnSwatchReachesNoPicture() {
    QTest::mousePress(&m_shown->FGColorPanel(), Qt::RightButton, {}, {12, 8});
    QTest::mouseMove(&m_shown->ColImg(), {100, 100});
    QCOMPARE(m_shown->BGColorPanel().Colour(), kBackground);
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
    QTest::mouseRelease(&m_shown->FGColorPanel(), Qt::RightButton, {}, {12, 8});
  }

  void dragCarriesColourAndText() {
    const QColor colour(0x12, 0x34, 0x56);
    const std::unique_ptr<QMimeData> data = huepick::ColourMimeData(colour);
    QVERIFY(data->hasFormat(QStringLiteral("application/x-color")));
    QCOMPARE(qvariant_cast<QColor>(data->colorData()).rgba64(), colour.rgba64());
    QCOMPARE(data->text(), QStringLiteral("#123456"));
  }

 private:
  [[nodiscard]] SwatchPanel& Swatch(const QString& name) const {
    return *m_shown->window->findChild<SwatchPanel*>(name);
  }

  SwatchTestWindow m_window;
  ShownWindow* m_shown = nullptr;
};

HUEPICK_WINDOW_TEST_MAIN(ColourOutTest)
#include "ColourOutTest.moc"
