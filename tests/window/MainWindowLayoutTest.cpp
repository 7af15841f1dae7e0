// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <stdexcept>

#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "ExactModel.h"
#include "ShownWindow.h"
#include "StoredLayout.h"
#include "WindowTestMain.h"
#include "window/geometry/AnchorLayout.h"
#include "window/geometry/MinimumClientSize.h"
#include "window/geometry/VisibleFrame.h"

using huepick::testing::ModelHueRow;
using huepick::testing::ShownWindow;
using huepick::testing::StoredLayout;

namespace {

// Where the anchors keep the pictures in a client area of `client` size.
QRect HueImgBounds(QSize client) {
  // Only the left edge follows the width and only the height stretches: the top and the width are
  // fixed. At the design client area of 337 x 327 this is (280, 48) and 41 x 256.
  return {client.width() - StoredLayout::kHueImgLeftFromRight, StoredLayout::kPictureTop,
          StoredLayout::kHueImgWidth, client.height() - StoredLayout::kPictureHeightLoss};
}
QRect ColImgBounds(QSize client) {
  // The left edge stays and the width takes up the change. This is the unscrolled place: with the
  // bar at 20 the left edge is 20 less, so scrolled checks must subtract the offset or compare
  // only the size.
  return {StoredLayout::kColImgLeft, StoredLayout::kPictureTop,
          client.width() - StoredLayout::kColImgWidthLoss,
          client.height() - StoredLayout::kPictureHeightLoss};
}

// Every row the hue bar shows is the exact row colour for its height.
void VerifyHueBarPainted(const ShownWindow& shown) {
  // A failing check returns from this helper alone; the test that called it runs on, but is still
  // marked as failed.
  const int height = shown.HueImg().height();
  const huepick::PictureSurface& picture = shown.HueImg().Picture();
  // The surface may be higher than the control, so this is a lower bound; it also makes sure the
  // loop reads rows that exist.
  QVERIFY(picture.Height() >= height);
  for (int y = 0; y < height; ++y) {
    // Reading the last column shows that the painting reached the full width of the bar, not just
    // its left part.
    QCOMPARE(picture.Pixel(shown.HueImg().width() - 1, y), ModelHueRow(y, height));
  }
}

// The offset is taken from x alone, as scrolling is horizontal. Label2 ends at 200 + 97 = 297, the
// client width below which the scroll bar appears.
void VerifyFixedControls(const ShownWindow& shown, int scrollX) {
  QCOMPARE(shown.Label1().pos(), QPoint(16 - scrollX, 16));
  QCOMPARE(shown.Label2().geometry(), QRect(200 - scrollX, 16, 97, 14));
  QCOMPARE(shown.FGColorPanel().geometry(), QRect(96 - scrollX, 16, 25, 17));
  QCOMPARE(shown.BGColorPanel().geometry(), QRect(128 - scrollX, 16, 25, 17));
}

}  // namespace

class MainWindowLayoutTest final : public QObject {
  Q_OBJECT

 public:
  MainWindowLayoutTest() = default;
  Q_DISABLE_COPY_MOVE(MainWindowLayoutTest)

 private slots:
  void opensAtStoredPlaceWithDesignClientArea() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    // frameGeometry includes the window frame, so the stored place is that of the outer corner,
    // while size() below leaves the frame out.
    QCOMPARE(shown.window->frameGeometry().topLeft(), QPoint(2217, 278));
    QCOMPARE(shown.window->size(), QSize(337, 327));
    // The square ends at 16 + 256 = 272, which leaves 8 pixels before the bar at 280; the bar ends
    // at 321, 16 pixels short of the client width.
    QCOMPARE(shown.HueImg().geometry(), QRect(280, 48, 41, 256));
    QCOMPARE(shown.ColImg().geometry(), QRect(16, 48, 256, 256));
  }

  // The narrowest row is 337 - 30 = 307 wide, still at least 297, so no scroll bar takes height
  // from the pictures and the scroll offset stays 0.
  void followsResize_data() {
    QTest::addColumn<int>("wider");
    QTest::addColumn<int>("taller");
    QTest::newRow("wider by 100") << 100 << 0;
    QTest::newRow("taller by 50") << 0 << 50;
    QTest::newRow("wider by 100 and taller by 50") << 100 << 50;
    QTest::newRow("narrower by 30 and shorter by 100") << -30 << -100;
  }

  void followsResize() {
    QFETCH(int, wider);
    QFETCH(int, taller);
    ShownWindow shown;
    QVERIFY(shown.Show());
    QVERIFY(shown.ResizeClient({337 + wider, 327 + taller}));

    // The bar moves sideways and the square widens, both by the same amount. For -30 and -100 the
    // bar is at x 250 and the square is 226 wide, both 156 high.
    QCOMPARE(shown.HueImg().geometry(), QRect(280 + wider, 48, 41, 256 + taller));
    QCOMPARE(shown.ColImg().geometry(), QRect(16, 48, 256 + wider, 256 + taller));
    VerifyFixedControls(shown, 0);
    VerifyHueBarPainted(shown);
  }

  // Each anchor set on its own, captured in a 100 x 100 client area, shown
  // in 150 x 120 scrolled 5 pixels to the right.
  void anchorsKeepDistances_data() {
    QTest::addColumn<QString>("anchors");
    QTest::addColumn<QRect>("placed");
    // A control held on the left moves with the scrolled content, hence the 5 taken from x.
    QTest::newRow("left top") << "akLeft,akTop" << QRect(10 - 5, 20, 30, 40);
    // A control held only on the right moves by the 150 - 100 = 50 pixels of growth and ignores
    // the scroll offset.
    QTest::newRow("right only") << "akTop,akRight" << QRect(10 + 50, 20, 30, 40);
    // With both sides held the left edge scrolls, while the width still grows by the full 50.
    QTest::newRow("left and right") << "akLeft,akTop,akRight" << QRect(10 - 5, 20, 30 + 50, 40);
    // The client area is 120 - 100 = 20 higher. There is no vertical offset, so y changes by the
    // growth alone.
    QTest::newRow("bottom only") << "akLeft,akBottom" << QRect(10 - 5, 20 + 20, 30, 40);
    QTest::newRow("top and bottom") << "akLeft,akTop,akBottom" << QRect(10 - 5, 20, 30, 40 + 20);
    QTest::newRow("all four") << "akLeft,akTop,akRight,akBottom"
                              << QRect(10 - 5, 20, 30 + 50, 40 + 20);
  }

  void anchorsKeepDistances() {
    QFETCH(QString, anchors);
    QFETCH(QRect, placed);
    QWidget client;
    QWidget control(&client);
    // This control has no anchors property, so the layout must leave it exactly where it was put.
    QWidget unanchored(&client);
    control.setGeometry(10, 20, 30, 40);
    control.setProperty("anchors", anchors);
    unanchored.setGeometry(1, 2, 3, 4);
    huepick::AnchorLayout layout;
    // The size given here is the base from which Apply works out the growth, so Capture has to
    // come first, once the geometry and the anchors are set.
    layout.Capture(client, {100, 100});
    layout.Apply({150, 120}, 5);
    QCOMPARE(control.geometry(), placed);
    QCOMPARE(unanchored.geometry(), QRect(1, 2, 3, 4));
    // The width to scroll over is the right edge of the controls not held on the right, here 10 +
    // 30 = 40. A control held on the right adds nothing, as it follows the client area.
    QCOMPARE(layout.ScrollWidth(), anchors.contains(u"akRight") ? 0 : 40);
  }

  void squeezedControlBecomesEmpty() {
    QWidget client;
    QWidget control(&client);
    control.setGeometry(10, 20, 30, 40);
    control.setProperty("anchors", QStringLiteral("akLeft,akTop,akRight,akBottom"));
    huepick::AnchorLayout layout;
    layout.Capture(client, {100, 100});
    // The width would be 30 - 50 = -20 and is cut to 0; the height comes to exactly 40 - 40 = 0.
    // The position stays.
    layout.Apply({50, 60}, 0);
    QCOMPARE(control.geometry(), QRect(10, 20, 0, 0));
  }

  void unknownAnchorIsRefused() {
    // The first name is valid, so this also shows that one unknown name refuses the whole list.
    // The cast drops the unused result.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             static_cast<void>(huepick::ParseAnchors("akLeft,akCentre")));
  }

  void minimumClientSizeKeepsOuterSize_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("no frame") << QMargins() << QSize(200, 200);
    // Margins are given as left, top, right, bottom: 200 - (4 + 4) = 192 and 200 - (30 + 4) = 166.
    QTest::newRow("design frame") << QMargins(4, 30, 4, 4) << QSize(192, 166);
    QTest::newRow("lopsided frame") << QMargins(1, 20, 1, 5) << QSize(198, 175);
    // The sides alone take 300, so 200 - 300 would be negative and the width stops at 0.
    QTest::newRow("frame wider than the minimum") << QMargins(150, 10, 150, 10) << QSize(0, 180);
  }

  void minimumClientSizeKeepsOuterSize() {
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    QCOMPARE(huepick::MinimumClientSize({200, 200}, frame), client);
  }

  // The margins are those Qt's decorations give (qwaylandadwaitadecoration.cpp,
  // qwaylandbradientdecoration.cpp); the visible frames are GNOME's frame
  // rectangle around the client area.
  void visibleFrameLeavesOutShadows_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QMargins>("visible");
    QTest::newRow("adwaita") << QMargins(11, 49, 11, 11) << QMargins(1, 39, 1, 1);
    QTest::newRow("adwaita maximised") << QMargins(0, 38, 0, 0) << QMargins(0, 38, 0, 0);
    QTest::newRow("qt's own") << QMargins(3, 30, 3, 3) << QMargins(3, 30, 3, 3);
    QTest::newRow("none") << QMargins() << QMargins();
  }

  void visibleFrameLeavesOutShadows() {
    QFETCH(QMargins, frame);
    QFETCH(QMargins, visible);
    QCOMPARE(huepick::WithoutShadows(frame, 10), visible);
  }

  // On X11 the frame of the new state can reach the window before the state
  // and the new place do: a frame read then must not set the minimum of the
  // restored window.
  void normalFrameIsSmallerThanTheScreensFreeArea_data() {
    QTest::addColumn<Qt::WindowStates>("states");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("normal");
    const QSize available(3840, 2160);
    QTest::newRow("normal window") << Qt::WindowStates() << QSize(345, 361) << true;
    // Reaching the free area in one direction is not enough to rule a frame out; it has to be
    // reached in both, as the last two rows show.
    QTest::newRow("normal window as wide as the screen")
        << Qt::WindowStates() << QSize(3840, 361) << true;
    QTest::newRow("normal window as high as the screen")
        << Qt::WindowStates() << QSize(345, 2160) << true;
    // Being minimised does not count against the frame, which is still that of the normal window.
    QTest::newRow("minimised from normal")
        << Qt::WindowStates(Qt::WindowMinimized) << QSize(345, 361) << true;
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << available << false;
    QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << available << false;
    // The state does not tell yet, so the size alone must rule the frame out.
    QTest::newRow("maximised frame before the state") << Qt::WindowStates() << available << false;
    QTest::newRow("normal frame around a maximised size before the state")
        << Qt::WindowStates() << QSize(3842, 2166) << false;
  }

  void normalFrameIsSmallerThanTheScreensFreeArea() {
    QFETCH(Qt::WindowStates, states);
    QFETCH(QSize, frame);
    QFETCH(bool, normal);
    // The free area must be the same size as the one the data rows are built on.
    QCOMPARE(huepick::HasNormalFrame(states, frame, {3840, 2160}), normal);
  }

  void resizeStopsAtMinimumOuterSize_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("widthClipped");
    QTest::addColumn<bool>("heightClipped");
    QTest::newRow("both too small") << QSize(10, 10) << true << true;
    QTest::newRow("too narrow only") << QSize(50, 400) << true << false;
    QTest::newRow("too low only") << QSize(400, 50) << false << true;
  }

  void resizeStopsAtMinimumOuterSize() {
    QFETCH(QSize, requested);
    QFETCH(bool, widthClipped);
    QFETCH(bool, heightClipped);
    ShownWindow shown;
    QVERIFY(shown.Show());
    // ResizeClient must report success even when the window stops at its minimum instead of
    // reaching the requested size.
    QVERIFY(shown.ResizeClient(requested));

    // The native window, and with it the frame margins, is there only after the window has been
    // shown.
    const QMargins frame = shown.window->windowHandle()->frameMargins();
    const QSize outer = shown.window->frameGeometry().size();
    // The limit of 200 holds for the outer size. A request of 50 x 400 gives an outer width of
    // 200, but an outer height of 400 plus the frame.
    QCOMPARE(outer.width(), widthClipped ? 200 : requested.width() + frame.left() + frame.right());
    QCOMPARE(outer.height(),
             heightClipped ? 200 : requested.height() + frame.top() + frame.bottom());
  }

  // At the smallest size the pictures still follow the rule, below the scroll bar.
  void smallestWindowLaysOutPictures() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QVERIFY(shown.ResizeClient({1, 1}));
    const QSize client = shown.window->ClientSize();
    QVERIFY(shown.ScrollBar().isVisible());
    // ClientSize leaves out the strip the scroll bar covers, so the expected bounds below already
    // allow for it.
    QCOMPARE(client.height(), shown.window->height() - shown.ScrollBar().height());
    QCOMPARE(shown.HueImg().geometry(), HueImgBounds(client));
    QCOMPARE(shown.ColImg().size(), ColImgBounds(client).size());
    VerifyHueBarPainted(shown);
  }

  void scrollBarBelowLabelEdge_data() {
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<bool>("shown");
    QTest::newRow("296: one pixel of Label2 cut off") << 296 << true;
    QTest::newRow("297: Label2 fits") << 297 << false;
  }

  void scrollBarBelowLabelEdge() {
    QFETCH(int, clientWidth);
    QFETCH(bool, shown);
    ShownWindow window;
    QVERIFY(window.Show());
    QVERIFY(window.ResizeClient({clientWidth, 327}));

    QCOMPARE(window.ScrollBar().isVisible(), shown);
    const int barHeight = shown ? window.ScrollBar().height() : 0;
    // A visible bar of height 0 would let the height checks below pass without showing anything.
    QVERIFY(!shown || barHeight > 0);
    // The bar has to sit on the window's bottom edge even while hidden. QRect::bottom() is the
    // last row inside, hence the 1.
    QCOMPARE(window.ScrollBar().geometry().bottom(), window.window->height() - 1);
    // The pictures lose the bar's height, and were painted again at that height.
    QCOMPARE(window.HueImg().height(), 256 - barHeight);
    QCOMPARE(window.ColImg().height(), 256 - barHeight);
    // Only x and the width are read from these bounds, so the full height of 327 does no harm
    // although the bar may take part of it.
    QCOMPARE(window.HueImg().x(), HueImgBounds({clientWidth, 327}).x());
    QCOMPARE(window.ColImg().width(), ColImgBounds({clientWidth, 327}).width());
    VerifyHueBarPainted(window);
  }

  void scrollingMovesLeftAnchoredControls() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QVERIFY(shown.ResizeClient({250, 327}));
    auto& bar = static_cast<QScrollBar&>(shown.ScrollBar());
    // The range is what does not fit: 297 - 250 = 47, so the value 20 set below lies inside it.
    QCOMPARE(bar.maximum(), StoredLayout::kScrollFreeClientWidth - 250);
    // Taken before scrolling, because scrolling may move the square but must not change its size.
    const QSize colImgSize = shown.ColImg().size();

    bar.setValue(20);
    VerifyFixedControls(shown, 20);
    QCOMPARE(shown.ColImg().geometry(),
             QRect(16 - 20, 48, colImgSize.width(), colImgSize.height()));
    // The hue bar is held on the right and stays put while the rest scrolls.
    QCOMPARE(shown.HueImg().x(), HueImgBounds({250, 327}).x());

    // Back at Label2's right edge the bar goes, and with it the scroll offset.
    QVERIFY(shown.ResizeClient({StoredLayout::kScrollFreeClientWidth, 327}));
    QVERIFY(!bar.isVisible());
    QCOMPARE(bar.value(), 0);
    VerifyFixedControls(shown, 0);
    QCOMPARE(shown.ColImg().geometry(), ColImgBounds({StoredLayout::kScrollFreeClientWidth, 327}));
  }

  void narrowingWhileScrolledKeepsOffsetInRange() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    QVERIFY(shown.ResizeClient({250, 327}));
    auto& bar = static_cast<QScrollBar&>(shown.ScrollBar());
    bar.setValue(bar.maximum());
    // The client area goes from 250 to 280 wide, so the range shrinks from 47 to 17. The bar stood
    // at 47, and both its value and the controls must come back to 17.
    QVERIFY(shown.ResizeClient({280, 327}));
    QCOMPARE(bar.value(), StoredLayout::kScrollFreeClientWidth - 280);
    VerifyFixedControls(shown, StoredLayout::kScrollFreeClientWidth - 280);
  }

  void maximisingLaysOutWholeClientArea() {
    ShownWindow shown;
    QVERIFY(shown.Show());
    shown.window->showMaximized();
    // The window system applies the state and the new size in its own time, possibly apart, so
    // both are waited for before anything is measured.
    QTRY_VERIFY(shown.window->isMaximized());
    QTRY_VERIFY(shown.window->width() > 337);
    const QSize client = shown.window->ClientSize();
    QCOMPARE(shown.HueImg().geometry(), HueImgBounds(client));
    QCOMPARE(shown.ColImg().geometry(), ColImgBounds(client));
    VerifyHueBarPainted(shown);
    // The surface itself must have grown to the new width, not just the control that shows it.
    QCOMPARE(shown.ColImg().Picture().Width(), ColImgBounds(client).width());
  }
};

HUEPICK_WINDOW_TEST_MAIN(MainWindowLayoutTest)

#include "MainWindowLayoutTest.moc"
