#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using StartUpTest = PickerTest;

TEST_F(StartUpTest, ShowsTheBarTheSquareForItsTopRowAndTheSwatches) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));

  std::vector<ExpectedPicture> pictures = Pictures(Layout(), MakeColor(255, 0, 0));
  pictures.push_back(
      ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), clWhite));
  pictures.push_back(
      ExpectedPicture::Filled("background swatch", PickerLayout::BGColorPanelFace(), clBlack));
  EXPECT_TRUE(Shows(pictures));
}

TEST_F(StartUpTest, OpensAtTheStoredPosition) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  EXPECT_EQ(Window().OuterArea().TopLeft(), (Point{2217, 278}));
}

}  // namespace
}  // namespace huepick::e2e
