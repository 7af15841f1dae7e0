// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QTest>
#include <QWindow>

#include "ShownWindow.h"
#include "WindowTestMain.h"

using huepick::testing::ShownWindow;

// The outer minimum holds for the frame the window has in its normal state:
// a maximised or full-screen window loses its frame, and the minimum worked
// out from that would keep the restored window from its earlier size.
class WindowStateMinimumTest final : public QObject {
  Q_OBJECT

 public:
  WindowStateMinimumTest() = default;
  Q_DISABLE_COPY_MOVE(WindowStateMinimumTest)

 private slots:
  void restoredWindowKeepsTheSmallestSize_data() {
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
  }

  void restoredWindowKeepsTheSmallestSize() {
    QFETCH(Qt::WindowState, state);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QVERIFY(shown.ResizeClient({1, 1}));
    const QSize smallest = shown.window->size();
    const QSize minimum = shown.window->minimumSize();
    QCOMPARE(shown.window->frameGeometry().size(), QSize(200, 200));

    shown.window->setWindowState(state);
    QTRY_VERIFY(shown.window->size() != smallest);
    QCOMPARE(shown.window->minimumSize(), minimum);

    shown.window->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(shown.window->size(), smallest);
    QCOMPARE(shown.window->minimumSize(), minimum);
  }
};

HUEPICK_WINDOW_TEST_MAIN(WindowStateMinimumTest)
#include "WindowStateMinimumTest.moc"
