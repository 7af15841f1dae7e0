/*
 * Resizes the window through requests and checks how the hue bar and colour square follow. The
 * tests select a row, ask for a new client size, wait until the size has arrived and only then
 * compute the expected pictures, since the layout depends on it. The selection is expected to
 * persist as a row number, so its hue changes with the bar's height.
 */
#include "ExactModel.h"
#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

class ResizeTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
    ASSERT_TRUE(Shows(Pictures(Layout(), MakeColor(255, 0, 0))));
  }

  void SelectRow(int row) {
    const Rect bar = Layout().HueImg();
    Mouse().Click(OnScreen(bar, 20, row), Button::Left);
    ASSERT_TRUE(Shows(Pictures(Layout(), ModelHueRow(row, bar.height))));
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
  // Row 250 exists in the 256-row bar but not in the 200-row one that follows.
  ASSERT_NO_FATAL_FAILURE(SelectRow(250));
  const TColor hue = ModelHueRow(250, 256);

  // A 200-row bar: the bar is painted again, the square is not, and its
  // control shows the top 200 rows of the 256-row picture.
  Window().RequestClientSize({kDesignClientSize.width, 271});
  ASSERT_TRUE(ClientSizeBecomes({kDesignClientSize.width, 271}));
  // Built at the full 256 rows and then cut, because a square modelled at 200 rows would have its
  // shades spread over the shorter height.
  ExpectedPicture square = ExpectedPicture::ColourSquare({16, 48, 256, 256}, hue);
  square.name = "the earlier " + square.name + ", cut to 200 rows";
  square.area.height = 200;
  // Pixels are stored row by row, so keeping the first 256 * 200 drops just the bottom 56 rows.
  square.pixels.resize(256 * 200);
  EXPECT_TRUE(Shows({ExpectedPicture::HueBar(Layout().HueImg()), square}));

  Window().RequestClientSize({kDesignClientSize.width, 377});
  ASSERT_TRUE(ClientSizeBecomes({kDesignClientSize.width, 377}));
  // The bar is 71 rows shorter than the client area: 271 gave 200 rows, 377 gives 306, and row 250
  // exists again.
  EXPECT_TRUE(Shows(Pictures(Layout(), ModelHueRow(250, 306))));
}

TEST_F(ResizeTest, ScrollBarShowsBelowTheLabelsRightEdgeAndTakesItsHeightFromBothPictures) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(40));
  const int plainHeight = Layout().HueImg().height;

  // One pixel below the limit must bring the scroll bar; the limit itself, requested further down,
  // must remove it.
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

TEST_F(ResizeTest, StopsAtTheMinimumOuterSize) {
  ASSERT_NO_FATAL_FAILURE(SelectRow(60));
  Window().RequestClientSize({100, 100});
  // Shows that the request had some effect before the exact outer size is awaited, so the two
  // failures can be told apart.
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return Client().width < 200; }))
      << "the window did not get any narrower";
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Window().OuterArea().Extent() == (Size{200, 200});
  })) << "the outer size is "
      << Window().OuterArea().Extent();

  // That narrow, the scroll bar shows as well.
  int scrollBarHeight = 0;
  EXPECT_TRUE(ShowsWithScrollBar(60, scrollBarHeight));
}

}  // namespace
}  // namespace huepick::e2e
