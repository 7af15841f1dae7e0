// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <stdexcept>
#include <string>

#include <QTest>
#include <QWidget>

#include "FakePlatform.h"
#include "ScopedLastHueY.h"
#include "WindowTestMain.h"
#include "window/HandlerBinding.h"
#include "window/widgets/PictureView.h"

namespace {

using huepick::HandlerBinding;
using huepick::PictureView;
using huepick::TMain;
using huepick::testing::FakePlatform;

// Checks how handler names stored as dynamic properties on a form and its picture turn into calls
// on TMain. Each test sets the properties first and calls Bind afterwards. One test then fires
// events through the binding and reads the effects from counters in FakePlatform. The other, run
// once per data row, expects Bind itself to throw.
class HandlerBindingTest : public QObject {
  Q_OBJECT

 private slots:
  // A stored name calls the handler it names; an event without a name calls nothing.
  void NamedEventsRunTheirHandlersOnly() {
    const huepick::testing::ScopedLastHueY lastHueY(0);
    FakePlatform platform;
    TMain main(platform);
    QWidget form;
    form.setProperty("OnCreate", QStringLiteral("FormCreate"));
    // The form owns the picture as its Qt parent and deletes it, so the test must not.
    auto* picture = new PictureView(&form);
    picture->setProperty("OnMouseDown", QStringLiteral("ColImgMouseDown"));
    HandlerBinding handlers(main);
    handlers.Bind(form);

    // No OnResize name is stored, so this must do nothing. It runs before Create so that the
    // single repaint counted afterwards can only come from FormCreate.
    handlers.Resize();
    QCOMPARE(platform.colImgRepaints, 0);
    handlers.Create();
    QVERIFY(platform.doubleBuffered);
    QCOMPARE(platform.colImgRepaints, 1);

    // Only OnMouseDown is stored on the picture, so a move is dropped even with the left button
    // held.
    handlers.MouseMove(*picture, {huepick::ssLeft}, QPoint(3, 4));
    QCOMPARE(platform.fgColourSets, 0);
    // A right press sets the background to the picture's pixel at (3, 4) and leaves the foreground
    // alone.
    handlers.MouseDown(*picture, huepick::mbRight, {}, QPoint(3, 4));
    QCOMPARE(platform.bgColourSets, 1);
    QCOMPARE(platform.bgColour, platform.colPicture.Pixel(3, 4));
    QCOMPARE(platform.fgColourSets, 0);
  }

  // The flag onPicture chooses whether the property is put on the picture or on the form.
  void UnknownNameFailsNamingIt_data() {
    QTest::addColumn<bool>("onPicture");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("name");
    QTest::newRow("misspelt notify") << false << "OnCreate"
                                     << "FormCreated";
    QTest::newRow("mouse handler for a notify event") << false << "OnResize"
                                                      << "HueImgMouseDown";
    QTest::newRow("move handler for a press") << true << "OnMouseDown"
                                              << "ColImgMouseMove";
    QTest::newRow("no such mouse handler") << true << "OnMouseMove"
                                           << "ColImgMouseUp";
  }

  // A stored name TMain has no handler of that kind for is a broken form: binding fails.
  void UnknownNameFailsNamingIt() {
    QFETCH(bool, onPicture);
    QFETCH(QString, event);
    QFETCH(QString, name);
    FakePlatform platform;
    TMain main(platform);
    QWidget form;
    auto* picture = new PictureView(&form);
    (onPicture ? static_cast<QObject*>(picture) : &form)
        ->setProperty(event.toLatin1().constData(), name);
    HandlerBinding handlers(main);
    try {
      handlers.Bind(form);
      // Reached only when Bind returns without throwing.
      QFAIL("binding an unknown name succeeded");
    } catch (const std::logic_error& error) {
      // The message gives the name first and then the event, as in "No handler FormCreated for
      // OnCreate".
      QCOMPARE(QString::fromStdString(error.what()),
               QStringLiteral("No handler %1 for %2").arg(name, event));
    }
  }
};

}  // namespace

HUEPICK_WINDOW_TEST_MAIN(HandlerBindingTest)
#include "HandlerBindingTest.moc"
