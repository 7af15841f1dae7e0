#include "PickerTest.h"

namespace huepick::e2e {
namespace {

using StartUpTest = PickerTest;

TEST_F(StartUpTest, ShowsTheBarTheSquareForItsTopRowAndTheSwatches) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));

  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), MakeColor(255, 0, 0)))));
}

TEST_F(StartUpTest, OpensAtTheStoredPosition) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  EXPECT_EQ(Window().OuterArea().TopLeft(), (Point{2217, 278}));
}

}  // namespace
}  // namespace huepick::e2e
