// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The real window, grown past the memory the process may have: a child
// process under an address-space limit shows the program's error report and
// carries on.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "AddressSpaceLimit.h"
#include "ExactModel.h"
#include "Sanitizers.h"
#include "window/Application.h"
#include "window/MainWindow.h"
#include "window/widgets/PictureView.h"
#include "window/widgets/ValueLabel.h"

namespace {

using huepick::testing::LimitAddressSpace;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;
using huepick::testing::Require;

// Room for the shown window and tens of megabytes more, not for the gigabyte
// that a 16384 x 16384 square needs.
constexpr std::size_t kHeadroomBytes = std::size_t{192} << 20U;
// The client size whose colour square is 16384 x 16384: allowed by the
// picture's own limits, so only the allocator can refuse it.
const QSize kHugeClient(16384 + 81, 16384 + 71);
const QSize kDesignClient(337, 327);

std::vector<huepick::TColor> Pixels(const huepick::PictureSurface& picture, int width, int height) {
  std::vector<huepick::TColor> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(picture.Pixel(x, y));
    }
  }
  return pixels;
}

// What the error report showed: the message boxes that came up, each closed
// as soon as it is seen.
struct ShownReports {
  int count = 0;
  QString caption;
  QString message;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

[[noreturn]] void GrowPastMemoryAndBack() {
  // A picker that hangs instead of carrying on fails rather than stalls.
  alarm(60);
  int argc = 1;
  char name[] = "window_out_of_memory_test";
  char* argv[] = {name, nullptr};
  huepick::Application application(argc, argv);
  huepick::MainWindow window(application.Errors());
  window.show();
  Require(QTest::qWaitForWindowExposed(&window), "the window was not exposed");
  window.resize(kDesignClient);
  QCoreApplication::processEvents();

  auto* hueImg = window.findChild<huepick::PictureView*>(QStringLiteral("HueImg"));
  auto* colImg = window.findChild<huepick::PictureView*>(QStringLiteral("ColImg"));
  auto* label2 = window.findChild<huepick::ValueLabel*>(QStringLiteral("Label2"));
  Require(hueImg != nullptr && colImg != nullptr && label2 != nullptr, "controls missing");
  Require(colImg->size() == QSize(256, 256), "the square is not at its stored size");
  QTest::mousePress(hueImg, Qt::LeftButton, {}, QPoint(10, 100));
  QTest::mouseRelease(hueImg, Qt::LeftButton, {}, QPoint(10, 100));
  Require(huepick::LastHueY == 100, "the press on the bar selected nothing");
  const QString caption = label2->text();
  const std::vector<huepick::TColor> square = Pixels(colImg->Picture(), 256, 256);

  ShownReports reports;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&reports] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++reports.count;
      reports.caption = box->windowTitle();
      reports.message = box->text();
      reports.icon = box->icon();
      box->done(QMessageBox::Ok);
    }
  });
  closer.start(10);

  LimitAddressSpace(kHeadroomBytes);
  window.resize(kHugeClient);
  Require(QTest::qWaitFor([&reports] { return reports.count >= 1; }), "no error report was shown");
  Require(colImg->size() == QSize(16384, 16384), "the square did not follow the window");
  Require(reports.icon == QMessageBox::Critical, "the report has no error icon");
  Require(reports.caption == QGuiApplication::applicationDisplayName(),
          "the report is not captioned with the application's title");
  Require(
      reports.message.contains(QStringLiteral("not enough memory for a picture of 16384 x 16384")),
      "the report does not tell of the failed allocation");
  Require(huepick::LastHueY == 100, "the failed render moved LastHueY");
  Require(label2->text() == caption, "the failed render changed Label2");
  Require(Pixels(colImg->Picture(), 256, 256) == square, "the failed render changed the square");

  const int reportsBefore = reports.count;
  window.resize(kDesignClient);
  Require(QTest::qWaitFor([colImg] { return colImg->size() == QSize(256, 256); }),
          "the square did not follow the window back");
  QCoreApplication::processEvents();
  Require(reports.count == reportsBefore, "the resize back reported an error");
  Require(window.isVisible(), "the window is gone");
  Require(label2->text() != QStringLiteral("Label2") && !label2->text().isEmpty(),
          "Label2 shows no render time");
  for (const int y : {0, 100, 255}) {
    for (const int x : {0, 128, 255}) {
      Require(
          colImg->Picture().Pixel(x, y) == ModelSquarePixel(ModelHueRow(100, 256), x, 256, y, 256),
          "the square painted after the resize back is wrong");
    }
  }
  std::_Exit(0);
}

}  // namespace

class WindowOutOfMemoryTest final : public QObject {
  Q_OBJECT

 public:
  WindowOutOfMemoryTest() = default;
  Q_DISABLE_COPY_MOVE(WindowOutOfMemoryTest)

 private slots:
  void squareTooLargeForMemoryIsReportedAndThePickerGoesOn() {
    if (huepick::testing::kAddressSanitizer) {
      QSKIP("AddressSanitizer needs more address space than any limit leaves");
    }
    // The child builds the application from scratch, so no Qt thread is
    // cut off by the fork.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      GrowPastMemoryAndBack();
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the child crashed");
    QCOMPARE(WEXITSTATUS(status), 0);
  }
};

QTEST_APPLESS_MAIN(WindowOutOfMemoryTest)
#include "WindowOutOfMemoryTest.moc"
