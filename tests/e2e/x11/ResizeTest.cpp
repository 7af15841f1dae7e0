// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <algorithm>

#include "ExactModel.h"
#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

class ResizeTest : public X11StartedPickerTest {
 protected:
  // Openbox can take up a frame drag a few motions late and then waits for
  // the next one, so the hand nudges at the target until the frame follows.
  template <typename Predicate>
  bool DragFrameUntil(Point target, Predicate followed) {
    Mouse().GlideTo(target);
    return Deadline(kDefaultWait).Await([&] {
      if (followed()) {
        return true;
      }
      Mouse().MoveTo(target + Point{1, 1});
      Mouse().MoveTo(target);
      return false;
    });
  }
};

TEST_F(ResizeTest, KeepsTheSelectedRowAsARowOfTheNewBar) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(128));
  // 100 wider and 256 taller: the bar moves right and doubles to 512 rows,
  // where row 128 is a quarter of the way down, no longer half-way.
  const Size larger{kDesignClientSize.width + 100, kDesignClientSize.height + 256};
  Window().RequestClientSize(larger);
  ASSERT_TRUE(ClientSizeBecomes(larger));
  ASSERT_EQ(Layout().HueImg(), (Rect{380, 48, 41, 512}));
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), ModelHueRow(128, 512)))));
}

TEST_F(ResizeTest, BarTooShortForTheRowLeavesTheSquareUntilItIsTallEnoughAgain) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(250));
  const TColor hue = ModelHueRow(250, 256);

  // A 200-row bar: the bar is painted again, the square is not, and its
  // control shows the top 200 rows of the 256-row picture.
  Window().RequestClientSize({kDesignClientSize.width, 271});
  ASSERT_TRUE(ClientSizeBecomes({kDesignClientSize.width, 271}));
  const PickerLayout shorter = Layout();
  ASSERT_EQ(shorter.ColImg().height, 200);
  EXPECT_TRUE(
      Shows({ExpectedPicture::HueBar(shorter.HueImg()),
             ExpectedPicture::ColourSquare({16, 48, 256, 256}, hue).ClippedTo(shorter.ColImg())}));

  Window().RequestClientSize({kDesignClientSize.width, 377});
  ASSERT_TRUE(ClientSizeBecomes({kDesignClientSize.width, 377}));
  EXPECT_TRUE(Shows(Pictures(Layout(), ModelHueRow(250, 306))));
}

TEST_F(ResizeTest, ScrollBarShowsBelowTheLabelsRightEdgeAndTakesItsHeightFromBothPictures) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(40));
  const int plainHeight = Layout().HueImg().height;

  const Size narrow{kScrollFreeClientWidth - 1, kDesignClientSize.height};
  Window().RequestClientSize(narrow);
  ASSERT_TRUE(ClientSizeBecomes(narrow));
  int scrollBarHeight = 0;
  ASSERT_TRUE(ShowsWithScrollBar(40, scrollBarHeight));
  EXPECT_TRUE(Shows(WithStartUpSwatches({})));

  const Size wide{kScrollFreeClientWidth, kDesignClientSize.height};
  Window().RequestClientSize(wide);
  ASSERT_TRUE(ClientSizeBecomes(wide));
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), ModelHueRow(40, plainHeight)))));
}

TEST_F(ResizeTest, ScrollingMovesTheLeftAnchoredControlsAndWideningScrollsBack) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(20));
  const Size narrow{200, kDesignClientSize.height};
  Window().RequestClientSize(narrow);
  ASSERT_TRUE(ClientSizeBecomes(narrow));
  int scrollBarHeight = 0;
  ASSERT_TRUE(ShowsWithScrollBar(20, scrollBarHeight));
  const TColor hue = ModelHueRow(20, Layout(scrollBarHeight).HueImg().height);

  // Right of the thumb, left of any arrow button: a step to the right.
  Mouse().Click(Client().TopLeft() +
                    Point{narrow.width - scrollBarHeight - 6, narrow.height - scrollBarHeight / 2},
                Button::Left);
  // The white foreground swatch shows how far the controls moved.
  int scrolled = 0;
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    const Rect face = PickerLayout::FGColorPanelFace();
    const ClientImage shot = Desktop().CaptureClient();
    int x = 0;
    while (x < face.left && shot.At({x, face.top + face.height / 2}) != clWhite) {
      ++x;
    }
    scrolled = face.left - x;
    return scrolled > 0 && x < face.left;
  })) << "the controls did not move left after clicking the scroll bar";

  const auto moved = [](Rect r, int d) { return Rect{r.left - d, r.top, r.width, r.height}; };
  // The hue bar stays anchored; the rest moves left by `d`, cut at the client's left edge.
  const auto scrolledBy = [&](int d) {
    const PickerLayout now = Layout(scrollBarHeight);
    const Rect visible{0, 0, now.client.width, now.client.height - scrollBarHeight};
    return std::vector<ExpectedPicture>{
        ExpectedPicture::HueBar(now.HueImg()),
        ExpectedPicture::ColourSquare(moved(now.ColImg(), d), hue).ClippedTo(visible),
        ExpectedPicture::Filled("foreground swatch", moved(PickerLayout::FGColorPanelFace(), d),
                                clWhite)
            .ClippedTo(visible),
        ExpectedPicture::Filled("background swatch", moved(PickerLayout::BGColorPanelFace(), d),
                                clBlack)
            .ClippedTo(visible)};
  };
  EXPECT_TRUE(Shows(scrolledBy(scrolled))) << "scrolled by " << scrolled;

  // Wider but still short of the labels' edge: the range shrinks, and the
  // position with it.
  const Size wider{250, kDesignClientSize.height};
  Window().RequestClientSize(wider);
  ASSERT_TRUE(ClientSizeBecomes(wider));
  const int clamped = std::min(scrolled, kScrollFreeClientWidth - wider.width);
  EXPECT_TRUE(Shows(scrolledBy(clamped))) << "scrolled by " << scrolled << ", then by at most "
                                          << clamped << " at width " << wider.width;

  // A press on the moved square picks by the square's own coordinates.
  const Rect square = moved(Layout(scrollBarHeight).ColImg(), clamped);
  Mouse().Click(OnScreen(square, 100, 50), Button::Left);
  const TColor picked =
      huepick::testing::ModelSquarePixel(hue, 100, square.width, 50, square.height);
  EXPECT_TRUE(Shows({ExpectedPicture::Filled(
      "foreground swatch", moved(PickerLayout::FGColorPanelFace(), clamped), picked)}));

  Window().RequestClientSize(kDesignClientSize);
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  std::vector<ExpectedPicture> unscrolled = Pictures(Layout(), ModelHueRow(20, 256));
  unscrolled.push_back(
      ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), picked));
  EXPECT_TRUE(Shows(unscrolled));
}

TEST_F(ResizeTest, DraggingTheFrameCornerResizesUntilTheMinimumOuterSize) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(60));
  const Rect outer = Window().OuterArea();
  const Point corner{outer.left + outer.width - 2, outer.top + outer.height - 2};
  Mouse().MoveTo(corner);
  Mouse().Press(Button::Left);
  // Every size on the way is laid out and painted, each with its own bar height.
  for (int step = 1; step <= 3; ++step) {
    const Size size{kDesignClientSize.width + 40 * step, kDesignClientSize.height + 25 * step};
    ASSERT_TRUE(DragFrameUntil(corner + Point{40 * step, 25 * step},
                               [&] { return Client().Extent() == size; }))
        << "the client area is " << Client().Extent() << " instead of " << size;
    EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), ModelHueRow(60, 256 + 25 * step)))));
  }

  // On past the minimum, still holding the button.
  ASSERT_TRUE(DragFrameUntil(corner + Point{-300, -300},
                             [&] {
                               return Window().OuterArea().Extent() == (Size{200, 200});
                             }))
      << "the outer size is " << Window().OuterArea().Extent();
  Mouse().Release(Button::Left);
  int scrollBarHeight = 0;
  EXPECT_TRUE(ShowsWithScrollBar(60, scrollBarHeight));
}

}  // namespace
}  // namespace huepick::e2e
