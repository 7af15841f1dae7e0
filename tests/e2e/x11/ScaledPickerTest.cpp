// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DeviceScale.h"
#include "ExactModel.h"
#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

constexpr TColor kRed = MakeColour(255, 0, 0);
constexpr Point kInView{64, 64};

// The program on a desktop scaled by QT_SCALE_FACTOR. Everything the test
// compares and points at is in device pixels, the X server's own.
class ScaledPickerTest : public X11PickerTest, public ::testing::WithParamInterface<DeviceScale> {
 protected:
  std::optional<std::string> ScaleFactor() const override { return GetParam().text; }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(X11PickerTest::SetUp());
    // The stored position, scaled, can lie past the screen's right edge; the
    // user drags the window into view.
    Window().RequestMove(kInView);
    const bool ready = Deadline(kDefaultWait).Await([&] {
      const Rect client = Client();
      return client.left < kInView.x + 100 && client.top < kInView.y + 100 &&
             Scale().Logical(client.Extent()) == kDesignClientSize;
    });
    ASSERT_TRUE(ready) << "the window stayed at " << Client() << " on a desktop scaled by "
                       << Scale().text;
  }

  static const DeviceScale& Scale() { return GetParam(); }
  // The controls where Qt lays them out for the client area the server has now.
  PickerLayout LogicalLayout() { return {Scale().Logical(Client().Extent())}; }
  Rect HueImg() { return Scale().Device(LogicalLayout().HueImg()); }
  Rect ColImg() { return Scale().Device(LogicalLayout().ColImg()); }

  // Both pictures at their device sizes, the square for `hue`.
  std::vector<ExpectedPicture> DevicePictures(TColor hue) {
    return {ExpectedPicture::HueBar(HueImg()), ExpectedPicture::ColourSquare(ColImg(), hue)};
  }
  static ExpectedPicture SwatchFace(bool foreground, TColor colour) {
    return ExpectedPicture::Filled(foreground ? "foreground swatch" : "background swatch",
                                   Scale().Device(foreground ? PickerLayout::FGColorPanelFace()
                                                             : PickerLayout::BGColorPanelFace()),
                                   colour);
  }

  // Selects the device row `row` of the bar and waits for the square.
  ::testing::AssertionResult PressOnBarRow(int x, int row) {
    const Rect bar = HueImg();
    Mouse().Click(OnScreen(bar, x, row), Button::Left);
    return Shows(DevicePictures(ModelHueRow(row, bar.height)));
  }
};

// Pairs of neighbouring device pixels that the model paints differently, so
// a press that lands one pixel off takes the wrong colour.
std::vector<int> DifferingNeighbours(int from, int count, int last,
                                     const std::function<TColor(int)>& colourAt) {
  std::vector<int> found;
  for (int i = from; i < last && static_cast<int>(found.size()) < 2 * count; ++i) {
    if (colourAt(i) != colourAt(i + 1)) {
      found.push_back(i);
      found.push_back(i + 1);
      ++i;
    }
  }
  return found;
}

TEST_P(ScaledPickerTest, StartUpShowsBothPicturesPixelForPixel) {
  std::vector<ExpectedPicture> expected = DevicePictures(kRed);
  expected.push_back(SwatchFace(true, clWhite));
  expected.push_back(SwatchFace(false, clBlack));
  EXPECT_TRUE(Shows(expected));
}

TEST_P(ScaledPickerTest, LeftPressOnOddAndEvenDeviceRowsSelectsTheRowShown) {
  const int height = HueImg().height;
  const auto hueAt = [height](int row) { return ModelHueRow(row, height); };
  // Consecutive rows in the first and the last segment of the bar.
  std::vector<int> rows = DifferingNeighbours(99, 4, height - 1, hueAt);
  const std::vector<int> bottom = DifferingNeighbours(height - 6, 2, height - 1, hueAt);
  rows.insert(rows.end(), bottom.begin(), bottom.end());
  ASSERT_GE(rows.size(), 8U);
  for (const int row : rows) {
    SCOPED_TRACE("device row " + std::to_string(row) + " of " + std::to_string(height));
    ASSERT_TRUE(PressOnBarRow(row % HueImg().width, row));
  }
}

TEST_P(ScaledPickerTest, PressOnTheSquareSetsTheSwatchToThePixelShown) {
  ASSERT_TRUE(PressOnBarRow(20, 201));
  const TColor hue = ModelHueRow(201, HueImg().height);
  const Rect square = ColImg();
  const int row = square.height / 3;
  const std::vector<int> columns = DifferingNeighbours(
      square.width / 2, 2, square.width - 1,
      [&](int column) { return ModelSquarePixel(hue, column, square.width, row, square.height); });
  ASSERT_EQ(columns.size(), 4U);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int column = columns[i];
    // Odd and even rows too, one column after the other.
    const int at = row + static_cast<int>(i % 2);
    SCOPED_TRACE("device pixel (" + std::to_string(column) + ", " + std::to_string(at) + ")");
    const bool left = i < 2;
    Mouse().Click(OnScreen(square, column, at), left ? Button::Left : Button::Right);
    std::vector<ExpectedPicture> expected = DevicePictures(hue);
    expected.push_back(
        SwatchFace(left, ModelSquarePixel(hue, column, square.width, at, square.height)));
    ASSERT_TRUE(Shows(expected));
  }
}

// The keys step device rows and pixels, and the point's ring keeps its size
// on the screen: round(2 x scale) device pixels of gap, round(scale) thick.
TEST_P(ScaledPickerTest, KeysStepDevicePixelsAndTheRingFollowsTheScale) {
  ParkPointer();
  const auto tap = [this](KeySym key, int times) {
    for (int time = 0; time < times; ++time) {
      Keys().Press(key);
      Keys().Release(key);
    }
  };
  tap(XK_Next, 3);
  tap(XK_Right, 9);
  tap(XK_Down, 4);
  tap(XK_Return, 1);
  const TColor hue = ModelHueRow(3, HueImg().height);
  const Rect square = ColImg();
  const Point point{9, 4};
  std::vector<ExpectedPicture> expected = DevicePictures(hue);
  ExpectedPicture& shown = expected.back();
  const TColor under = shown.At(point.x, point.y);
  const TColor ring = 299 * RedOf(under) + 587 * GreenOf(under) + 114 * BlueOf(under) >= 1000 * 128
                          ? clBlack
                          : clWhite;
  const auto scaled = [](double logical) {
    return std::max(
        1, static_cast<int>(std::lround(logical * Scale().numerator / Scale().denominator)));
  };
  const int inner = scaled(2) + 1;
  const int outer = inner + scaled(1) - 1;
  for (int y = 0; y < square.height; ++y) {
    for (int x = 0; x < square.width; ++x) {
      const int distance = std::max(std::abs(x - point.x), std::abs(y - point.y));
      if (distance >= inner && distance <= outer) {
        shown.pixels[static_cast<std::size_t>(y) * square.width + x] = ring;
      }
    }
  }
  expected.push_back(
      SwatchFace(true, ModelSquarePixel(hue, point.x, square.width, point.y, square.height)));
  EXPECT_TRUE(Shows(expected));
  tap(XK_Escape, 1);
  EXPECT_TRUE(Shows(DevicePictures(hue)));
}

TEST_P(ScaledPickerTest, ResizePaintsBothPicturesAtTheNewDeviceSize) {
  ASSERT_TRUE(PressOnBarRow(20, 151));
  // Qt asks for sides in steps of its scale rounded (2 at 1.5), from a base
  // that differs between Qt versions.
  const Size larger = Window().OnResizeSteps(
      Scale().Device(Size{kDesignClientSize.width + 101, kDesignClientSize.height + 77}));
  Window().RequestClientSize(larger);
  ASSERT_TRUE(ClientSizeBecomes(larger));
  EXPECT_TRUE(Shows(DevicePictures(ModelHueRow(151, HueImg().height))));
  EXPECT_TRUE(PressOnBarRow(3, HueImg().height - 2));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPickerTest,
                         ::testing::Values(DeviceScale{"Scale100", "1", 1, 1},
                                           DeviceScale{"Scale125", "1.25", 5, 4},
                                           DeviceScale{"Scale150", "1.5", 3, 2},
                                           DeviceScale{"Scale200", "2", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::e2e
