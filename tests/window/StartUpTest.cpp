// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <stdexcept>

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include "ExactModel.h"
#include "ShownWindow.h"
#include "WindowTestMain.h"

using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;
using huepick::testing::ShownWindow;

namespace {

QRgb RgbOf(huepick::TColor colour) {
  return qRgb(huepick::RedOf(colour), huepick::GreenOf(colour), huepick::BlueOf(colour));
}

// The square for the top row of a 256-row bar, pixel for pixel.
void VerifySquareForTopRow(const huepick::PictureSurface& picture) {
  const huepick::TColor hue = ModelHueRow(0, 256);
  for (int r = 0; r < 256; ++r) {
    for (int c = 0; c < 256; ++c) {
      if (picture.Pixel(c, r) != ModelSquarePixel(hue, c, 256, r, 256)) {
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(c).arg(r)));
      }
    }
  }
}

const QRegularExpression& Digits() {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  return digits;
}

// Makes every render of the square fail, naming the size it wanted.
void FailEveryRender(huepick::PictureSurface& picture) {
  picture.SetWidth(0);
  picture.SetHeight(0);
  picture.SetMaxPixels(0);
}

QString SizeText(QSize size) {
  return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

}  // namespace

class StartUpTest final : public QObject {
  Q_OBJECT

 public:
  StartUpTest() = default;
  Q_DISABLE_COPY_MOVE(StartUpTest)

 private slots:
  void createdBeforeNativeWindowExists() {
    ShownWindow shown;
    QVERIFY(shown.window->windowHandle() == nullptr);
    QVERIFY(!shown.window->testAttribute(Qt::WA_WState_Created));
    QVERIFY(Digits().match(shown.Label2().text()).hasMatch());
    QCOMPARE(shown.HueImg().Picture().Width(), 41);
    QCOMPARE(shown.HueImg().Picture().Height(), 256);
    VerifySquareForTopRow(shown.ColImg().Picture());
    QVERIFY(shown.reports.empty());
  }

  void shownStartUpState() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QCOMPARE(shown.window->windowTitle(), QStringLiteral("색상선택 예제"));
    QCOMPARE(shown.FGColorPanel().Colour(), huepick::clWhite);
    QCOMPARE(shown.BGColorPanel().Colour(), huepick::clBlack);
    QVERIFY(Digits().match(shown.Label2().text()).hasMatch());
    QCOMPARE(huepick::LastHueY, 0);
    VerifySquareForTopRow(shown.ColImg().Picture());
    QVERIFY(shown.reports.empty());
  }

  // The screen shows the pictures' words exactly, their zero top byte ignored.
  void screenShowsPicturesExactly() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    const QImage screen = shown.window->screen()
                              ->grabWindow(shown.window->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), shown.window->size());
    for (const huepick::PictureView* view : {&shown.HueImg(), &shown.ColImg()}) {
      for (int y = 0; y < view->height(); ++y) {
        for (int x = 0; x < view->width(); ++x) {
          const QRgb expected = RgbOf(view->Picture().Pixel(x, y));
          if (screen.pixel(view->pos() + QPoint(x, y)) != expected) {
            QFAIL(qPrintable(QStringLiteral("%1 (%2, %3) differs on screen")
                                 .arg(view->objectName())
                                 .arg(x)
                                 .arg(y)));
          }
        }
      }
    }
  }

  void firstResizeAtShownSize_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
  }

  // The only render that can tell its size is one that fails: each asks for
  // a picture of the square's size at that moment.
  void firstResizeAtShownSize() {
    QFETCH(bool, maximised);
    ShownWindow shown;
    FailEveryRender(shown.ColImg().Picture());
    if (maximised) {
      shown.window->showMaximized();
    } else {
      shown.window->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    QCOMPARE(shown.window->isMaximized(), maximised);
    if (maximised) {
      QVERIFY(shown.window->width() > 337);
    }
    QVERIFY(!shown.reports.empty());
    QVERIFY2(shown.reports.front().message.contains(SizeText(shown.ColImg().size())),
             qPrintable(shown.reports.front().message));
  }

  void failedCreateIsReportedAndStartUpGoesOn() {
    ShownWindow shown(
        [](huepick::MainWindow& window) { window.Platform().HueImgPicture().SetMaxPixels(0); });
    QCOMPARE(shown.reports.size(), std::size_t{1});
    QCOMPARE(shown.reports[0].caption, QStringLiteral("huepick"));
    QVERIFY2(shown.reports[0].message.contains(QStringLiteral("41 x 256")),
             qPrintable(shown.reports[0].message));
    QCOMPARE(shown.Label2().text(), QStringLiteral("Label2"));

    QVERIFY(shown.Show());
    shown.HueImg().Picture().SetMaxPixels(huepick::PictureSurface::kDefaultMaxPixels);
    QVERIFY(shown.ResizeClient({340, 330}));
    QVERIFY(Digits().match(shown.Label2().text()).hasMatch());
    QCOMPARE(shown.ColImg().Picture().Pixel(0, 0), huepick::clWhite);
  }

  void failedHandlerIsReportedAndLoopCarriesOn() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QTest::mousePress(&shown.HueImg(), Qt::LeftButton, {}, {5, 30});
    QTest::mouseRelease(&shown.HueImg(), Qt::LeftButton, {}, {5, 30});
    QCOMPARE(huepick::LastHueY, 30);

    shown.ColImg().Picture().SetMaxPixels(256 * 256);
    QVERIFY(shown.ResizeClient({437, 327}));
    QCOMPARE(shown.reports.size(), std::size_t{1});
    QCOMPARE(shown.reports[0].caption, QStringLiteral("huepick"));
    QVERIFY(shown.reports[0].message.contains(SizeText(shown.ColImg().size())));

    // The failed render keeps the row it had; input goes on being handled.
    QTest::mousePress(&shown.HueImg(), Qt::LeftButton, {}, {5, 90});
    QTest::mouseRelease(&shown.HueImg(), Qt::LeftButton, {}, {5, 90});
    QCOMPARE(shown.reports.size(), std::size_t{2});
    QCOMPARE(huepick::LastHueY, 30);
    QTest::mousePress(&shown.ColImg(), Qt::RightButton, {}, {3, 4});
    QTest::mouseRelease(&shown.ColImg(), Qt::RightButton, {}, {3, 4});
    QCOMPARE(shown.BGColorPanel().Colour(), shown.ColImg().Picture().Pixel(3, 4));
  }

  void defaultReportIsModalErrorBox() {
    huepick::ErrorReport report;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    bool modal = false;
    bool found = false;
    // Looks for the box until it comes up, within a bound; past it, closes whatever box is
    // there so that Show returns and the test fails instead of hanging.
    QDeadlineTimer deadline(5000);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr) {
        found = true;
        icon = box->icon();
        caption = box->windowTitle();
        text = box->text();
        modal = box->isModal();
        box->accept();
        poll.stop();
      } else if (deadline.hasExpired()) {
        poll.stop();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          if (auto* stray = qobject_cast<QMessageBox*>(widget)) {
            stray->reject();
          }
        }
      }
    });
    poll.start();
    report.Show(nullptr, std::length_error("The picture cannot grow."));
    poll.stop();
    QVERIFY2(found, "no modal message box came up within 5 s");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(caption, QStringLiteral("huepick"));
    QCOMPARE(text, QStringLiteral("The picture cannot grow."));
    QVERIFY(modal);
  }

  void closingEndsLoopWithExitCode0() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QTimer::singleShot(0, shown.window.get(), &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!shown.window->isVisible());
  }

  void iconIsOwnSixteenColourPicture() {
    const QImage icon(QStringLiteral(":/MAINICON"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) {
        colours.insert(icon.pixel(x, y));
      }
    }
    QVERIFY(colours.size() <= 16);

    ShownWindow shown;
    QVERIFY(shown.Show());
    const QImage shownIcon = shown.window->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(shownIcon.convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
  }

  void captionsInElevenPixelArialWithHangul() {
    ShownWindow shown;
    const QFont font = shown.window->font();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pixelSize(), 11);
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(resolved == u"Arial" || resolved == u"Liberation Sans", qPrintable(resolved));

    for (const QString& caption : {shown.Label1().text(), shown.window->windowTitle()}) {
      QTextLayout layout(caption, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
          QVERIFY2(glyph != 0, qPrintable(caption + " has a glyph the fonts lack"));
        }
      }
    }
    QCOMPARE(shown.Label1().size(), shown.Label1().sizeHint());
  }
};

HUEPICK_WINDOW_TEST_MAIN(StartUpTest)

#include "StartUpTest.moc"
