// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Picks through the real xdg-desktop-portal on private session buses, with a
// Screenshot back end of the tests' own that answers as each case asks.

#include <memory>

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "PrivateBus.h"
#include "ShownWindow.h"
#include "WindowTestMain.h"
#include "window/screenpick/PortalScreenPicker.h"
#include "window/screenpick/ScreenPickController.h"

using huepick::MakeColour;
using huepick::PortalScreenPicker;
using huepick::ScreenPickController;
using huepick::SwatchPanel;
using huepick::TColor;
using huepick::testing::PrivateBus;
using huepick::testing::ShownWindow;

namespace {

const QString kBackendName = QStringLiteral("org.freedesktop.impl.portal.desktop.huepicktest");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
constexpr TColor kForeground = MakeColour(0x12, 0x34, 0x56);
constexpr std::chrono::milliseconds kReplyBound{3000};
constexpr int kWaitMs = 15'000;

// How a pick ends: a colour in the foreground swatch, nothing, or a report.
enum class Ending { Colour, Nothing, Report };

// v / 255 written with every digit a double needs.
QString Unit(int v) { return QString::number(v / 255.0, 'g', 17); }

}  // namespace

Q_DECLARE_METATYPE(Ending)

class PortalPickTest final : public QObject {
  Q_OBJECT

 public:
  PortalPickTest() = default;
  Q_DISABLE_COPY_MOVE(PortalPickTest)

 private slots:
  void initTestCase() {
    QVERIFY(m_directory.isValid());
    // The back end is found the way xdg-desktop-portal finds every back end:
    // a .portal file in XDG_DESKTOP_PORTAL_DIR naming its bus name and
    // interfaces, chosen for the desktops in XDG_CURRENT_DESKTOP by UseIn
    // (1.16) or by a portals.conf beside it (1.18 on).
    const QString portals = m_directory.filePath(QStringLiteral("portals"));
    const QString none = m_directory.filePath(QStringLiteral("no-portals"));
    QVERIFY(QDir().mkpath(portals) && QDir().mkpath(none));
    QFile description(portals + QStringLiteral("/huepicktest.portal"));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("[portal]\nDBusName=" + kBackendName.toUtf8() +
                      "\nInterfaces=org.freedesktop.impl.portal.Screenshot;"
                      "org.freedesktop.impl.portal.Access;\nUseIn=huepicktest\n");
    description.close();
    // Read from the same directory by versions that choose back ends by portals.conf (1.18 on).
    QFile configuration(portals + QStringLiteral("/huepicktest-portals.conf"));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write("[preferred]\ndefault=huepicktest\n");
    configuration.close();

    m_withBackend =
        std::make_unique<PrivateBus>(QStringLiteral("with-backend"), m_directory.path());
    m_withoutBackend =
        std::make_unique<PrivateBus>(QStringLiteral("without-backend"), m_directory.path());
    m_withoutPortal =
        std::make_unique<PrivateBus>(QStringLiteral("without-portal"), m_directory.path());
    for (const auto* bus : {&m_withBackend, &m_withoutBackend, &m_withoutPortal}) {
      QVERIFY((*bus)->Started());
    }
    QVERIFY(m_withBackend->Run(QStringLiteral(HUEPICK_FAKE_BACKEND), {kBackendName}));
    QVERIFY(m_withBackend->WaitForService(kBackendName));
    QVERIFY(m_withBackend->Run(QStringLiteral(HUEPICK_XDG_DESKTOP_PORTAL), {},
                               {QStringLiteral("XDG_DESKTOP_PORTAL_DIR=") + portals,
                                QStringLiteral("XDG_CURRENT_DESKTOP=huepicktest")}));
    QVERIFY(m_withBackend->WaitForService(kPortal));
    QVERIFY(m_withoutBackend->Run(QStringLiteral(HUEPICK_XDG_DESKTOP_PORTAL), {},
                                  {QStringLiteral("XDG_DESKTOP_PORTAL_DIR=") + none,
                                   QStringLiteral("XDG_CURRENT_DESKTOP=huepicktest")}));
    QVERIFY(m_withoutBackend->WaitForService(kPortal));
  }

  void cleanupTestCase() {
    m_withoutPortal.reset();
    m_withoutBackend.reset();
    m_withBackend.reset();
  }

  void init() {
    m_shown = std::make_unique<ShownWindow>();
    m_shown->window->Platform().SetFGColorPanelColor(kForeground);
  }

  void cleanup() { m_shown.reset(); }

  void answerArrivesOrIsRefused_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QString>("told");
    const auto colour = [](int r, int g, int b) {
      return QStringLiteral("colour %1 %2 %3").arg(Unit(r), Unit(g), Unit(b));
    };
    QTest::newRow("a colour") << colour(58, 123, 200) << Ending::Colour << MakeColour(58, 123, 200)
                              << QString();
    QTest::newRow("the ends of every channel")
        << colour(0, 255, 1) << Ending::Colour << MakeColour(0, 255, 1) << QString();
    QTest::newRow("rounded to nearest, not down")
        << QStringLiteral("colour 0.999 0.5 0.0019") << Ending::Colour << MakeColour(255, 128, 0)
        << QString();
    QTest::newRow("cancel") << QStringLiteral("cancel") << Ending::Nothing << kForeground
                            << QString();
    QTest::newRow("failure") << QStringLiteral("fail") << Ending::Report << kForeground
                             << "could not pick a colour";
    QTest::newRow("back end error")
        << QStringLiteral("error") << Ending::Report << kForeground << "could not pick a colour";
    QTest::newRow("NaN") << QStringLiteral("colour 0.5 nan 0.5") << Ending::Report << kForeground
                         << "(0.5, nan, 0.5), which is not three numbers from 0 to 1";
    QTest::newRow("infinity") << QStringLiteral("colour inf 0 0") << Ending::Report << kForeground
                              << "which is not three numbers from 0 to 1";
    QTest::newRow("above 1") << QStringLiteral("colour 0 0 1.0000001") << Ending::Report
                             << kForeground << "which is not three numbers from 0 to 1";
    QTest::newRow("below 0") << QStringLiteral("colour -0.25 0 0") << Ending::Report << kForeground
                             << "which is not three numbers from 0 to 1";
    QTest::newRow("8-bit values instead of fractions")
        << QStringLiteral("colour 58 123 200") << Ending::Report << kForeground
        << "which is not three numbers from 0 to 1";
    // xdg-desktop-portal passes on only a "(ddd)" colour: anything else arrives as none.
    QTest::newRow("two numbers") << QStringLiteral("two 0.5 0.5") << Ending::Report << kForeground
                                 << "answered without a colour";
    QTest::newRow("a string") << QStringLiteral("text") << Ending::Report << kForeground
                              << "answered without a colour";
    QTest::newRow("no colour") << QStringLiteral("empty") << Ending::Report << kForeground
                               << "answered without a colour";
    QTest::newRow("no answer") << QStringLiteral("never") << Ending::Report << kForeground
                               << "no answer within 3 seconds";
  }

  // GIVEN the back end answers the next pick as the row says, WHEN the
  // foreground swatch's "Pick from screen" is chosen, THEN the swatch holds
  // the colour rounded exactly, or keeps its own and the failure is told.
  void answerArrivesOrIsRefused() {
    QFETCH(QString, answer);
    QFETCH(Ending, ending);
    QFETCH(TColor, colour);
    QFETCH(QString, told);
    QVERIFY(UsePortal(*m_withBackend));
    QCOMPARE(m_shown->reports.size(), 0U);
    QVERIFY(SetAnswer(answer));

    QAction* entry = PickEntry(m_shown->FGColorPanel());
    QVERIFY(entry->isEnabled());
    QSignalSpy changed(&m_shown->FGColorPanel(), &SwatchPanel::ValueChanged);
    QSignalSpy cancelled(m_picker, &huepick::ScreenPicker::Cancelled);
    entry->trigger();
    QVERIFY(QTest::qWaitFor(
        [&] { return !changed.empty() || !cancelled.empty() || !m_shown->reports.empty(); },
        kWaitMs));
    QCOMPARE(m_shown->FGColorPanel().Colour(), colour);
    switch (ending) {
      case Ending::Colour:
        QVERIFY(m_shown->reports.empty());
        break;
      case Ending::Nothing:
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(m_shown->reports.empty());
        break;
      case Ending::Report:
        QCOMPARE(m_shown->reports.size(), 1U);
        QVERIFY2(m_shown->reports[0].message.contains(told),
                 qPrintable(m_shown->reports[0].message));
        break;
    }
    // Nothing more comes afterwards.
    QTest::qWait(100);
    QVERIFY(m_shown->reports.size() <= 1U);
    QCOMPARE(m_shown->FGColorPanel().Colour(), colour);
  }

  // After a pick that never got an answer, the next pick works.
  void pickAfterSilenceWorks() {
    QVERIFY(UsePortal(*m_withBackend));
    QVERIFY(SetAnswer(QStringLiteral("never")));
    PickEntry(m_shown->BGColorPanel())->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !m_shown->reports.empty(); }, kWaitMs));
    QVERIFY(SetAnswer(QStringLiteral("colour 1 1 1")));
    PickEntry(m_shown->BGColorPanel())->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_shown->BGColorPanel().Colour(), huepick::clWhite, kWaitMs);
    QCOMPARE(m_shown->reports.size(), 1U);
  }

  void unavailablePortalIsTold_data() {
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no back end") << "without-backend"
                                 << "it has no Screenshot back end for this desktop";
    QTest::newRow("no portal") << "without-portal"
                               << "none answers";
  }

  // The entries are disabled with the reason as their tooltip, and Ctrl+P tells it once.
  void unavailablePortalIsTold() {
    QFETCH(QString, bus);
    QFETCH(QString, reason);
    QVERIFY(UsePortal(bus == u"without-backend" ? *m_withoutBackend : *m_withoutPortal));
    for (SwatchPanel* swatch : {&m_shown->FGColorPanel(), &m_shown->BGColorPanel()}) {
      QAction* entry = PickEntry(*swatch);
      QVERIFY(!entry->isEnabled());
      QVERIFY2(entry->toolTip().contains(reason), qPrintable(entry->toolTip()));
    }
    QVERIFY(m_shown->Show());
    QVERIFY(QTest::qWaitForWindowActive(m_shown->window.get()));
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(m_shown->window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_shown->reports.size(), 1U);
    QVERIFY(m_shown->reports[0].message.contains(reason));
    QCOMPARE(m_shown->FGColorPanel().Colour(), kForeground);
  }

 private:
  // Gives the window a portal picker on `bus` and waits until it knows whether it can pick.
  [[nodiscard]] bool UsePortal(const PrivateBus& bus) {
    auto picker = std::make_unique<PortalScreenPicker>(bus.Connection(), kReplyBound);
    m_picker = picker.get();
    QSignalSpy known(m_picker, &huepick::ScreenPicker::AvailabilityChanged);
    m_shown->window->findChild<ScreenPickController*>()->UsePicker(std::move(picker));
    return known.wait(kWaitMs);
  }

  [[nodiscard]] bool SetAnswer(const QString& answer) const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kBackendName, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.huepick.test.Control"), QStringLiteral("Answer"));
    call << answer;
    return m_withBackend->Connection().call(call).type() == QDBusMessage::ReplyMessage;
  }

  static QAction* PickEntry(const SwatchPanel& swatch) {
    for (QAction* action : swatch.actions()) {
      if (action->text() == u"Pick from screen") {
        return action;
      }
    }
    QTest::qFail("the swatch has no \"Pick from screen\"", __FILE__, __LINE__);
    return nullptr;
  }

  QTemporaryDir m_directory;
  std::unique_ptr<PrivateBus> m_withBackend;
  std::unique_ptr<PrivateBus> m_withoutBackend;
  std::unique_ptr<PrivateBus> m_withoutPortal;
  std::unique_ptr<ShownWindow> m_shown;
  huepick::ScreenPicker* m_picker = nullptr;
};

HUEPICK_WINDOW_TEST_MAIN(PortalPickTest)
#include "PortalPickTest.moc"
