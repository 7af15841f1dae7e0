// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <string>
#include <utility>

#include <QLibraryInfo>
#include <QVersionNumber>

#include "Deadline.h"
#include "DeviceScale.h"
#include "ExactModel.h"
#include "QtOwnOutput.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using e2e::DeviceScale;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

constexpr TColor kRed = MakeColour(255, 0, 0);

// The program on an output of each scale sway offers its clients, whole or
// fractional. Everything compared and pointed at is in device pixels: the
// pictures are painted for them, one picture pixel to one device pixel, and
// every press takes the device pixel under the pointer, wherever the window
// lies.
class OutputScaleTest : public WaylandPickerTest,
                        public ::testing::WithParamInterface<DeviceScale> {
 protected:
  void SetUp() override {
    // wp_fractional_scale_v1 came with Qt 6.5; before it a window draws at
    // the next whole scale and the compositor shrinks what it drew.
    if (Scale().denominator != 1 && QLibraryInfo::version() < QVersionNumber(6, 5)) {
      GTEST_SKIP() << "Qt " << qVersion()
                   << " draws no window at a fractional scale on Wayland (Qt 6.5 and later do)";
    }
    WaylandPickerTest::SetUp();
  }
  [[nodiscard]] Size StartClientSize() const override { return ClientSize(); }
  // Qt 6.8 can paint once at the scale it had before the compositor's
  // preferred one arrived; it notices, says so, and paints again at the new
  // one, which the pictures are checked at. That line is Qt's own.
  [[nodiscard]] std::string Unexpected(std::string output) const override {
    return e2e::WithoutLine(std::move(output), e2e::kStaleRatioLine);
  }
  // The stored client size, each side down to the next one whose device
  // size is whole: a multiple of the scale's denominator.
  static Size ClientSize() {
    const int step = Scale().denominator;
    return {e2e::kDesignClientSize.width / step * step,
            e2e::kDesignClientSize.height / step * step};
  }
  [[nodiscard]] const DeviceScale& OutputScale() const override { return Scale(); }
  [[nodiscard]] std::vector<ExpectedPicture> AwaitedAtStart() const override {
    std::vector<ExpectedPicture> pictures = DevicePictures(kRed);
    pictures.push_back(Swatch(true, clWhite));
    pictures.push_back(Swatch(false, clBlack));
    return pictures;
  }

  static const DeviceScale& Scale() { return GetParam(); }
  static PickerLayout LogicalLayout() { return PickerLayout{ClientSize()}; }
  static Rect HueImg() { return Scale().Device(LogicalLayout().HueImg()); }
  static Rect ColImg() { return Scale().Device(LogicalLayout().ColImg()); }
  static std::vector<ExpectedPicture> DevicePictures(TColor hue) {
    return {ExpectedPicture::HueBar(HueImg()), ExpectedPicture::ColourSquare(ColImg(), hue)};
  }
  static ExpectedPicture Swatch(bool foreground, TColor colour) {
    return ExpectedPicture::Filled(foreground ? "foreground swatch" : "background swatch",
                                   Scale().Device(foreground ? PickerLayout::FGColorPanelFace()
                                                             : PickerLayout::BGColorPanelFace()),
                                   colour);
  }

  // A press of the left button on the device pixel (x, y) of a control.
  void PressOn(Rect control, int x, int y) {
    Mouse().MoveToDevice(Scale().Device(Client()).TopLeft() + control.At(x, y));
    Mouse().Press(Button::Left);
    Mouse().Release(Button::Left);
    ParkPointer();
  }
  // Moves the window so that its client area's corner lies at `corner` of
  // the layout, and waits until it is there.
  ::testing::AssertionResult PlaceClientAt(Point corner) {
    const Sway::View before = Session().Window();
    const Point frame{corner.x - before.client.left + m_frame.x,
                      corner.y - before.client.top + m_frame.y};
    if (!Session().Compositor().PlaceAt(before, frame)) {
      return ::testing::AssertionFailure() << "sway refused to move the window to " << frame;
    }
    const bool moved =
        e2e::Deadline(e2e::kDefaultWait).Await([&] { return Client().TopLeft() == corner; });
    if (!moved) {
      return ::testing::AssertionFailure()
             << "the window went to " << Client() << ", not to " << corner;
    }
    m_frame = frame;
    return ::testing::AssertionSuccess();
  }

 private:
  // Where the session puts the frame's corner at the start.
  Point m_frame{100, 100};
};

TEST_P(OutputScaleTest, StartUpShowsBothPicturesOnePicturePixelToADevicePixel) {
  EXPECT_TRUE(Shows(AwaitedAtStart()));
}

// Odd and even device rows of the bar and pixels of the square, with the
// client area at two places: where a logical pixel holds several device
// pixels, only the pointer's fractions reach all of them. At a whole scale
// the places are an even and an odd logical pixel. At a fractional one both
// lie on whole device pixels: sway shows a surface elsewhere at the device
// pixel rounded, but measures the pointer from where it lies, so a press in
// one half of a device pixel would take its neighbour.
TEST_P(OutputScaleTest, EveryPressTakesTheDevicePixelUnderThePointer) {
  const Rect bar = HueImg();
  const Rect square = ColImg();
  const int step = Scale().denominator;
  for (const Point corner : {Point{104, 124}, Point{104 + step, 124 + step}}) {
    SCOPED_TRACE("client area at " + std::to_string(corner.x) + ", " + std::to_string(corner.y));
    ASSERT_TRUE(PlaceClientAt(corner));
    for (const Point pixel : {Point{3, 101}, Point{4, 102}, Point{bar.width - 1, bar.height - 1}}) {
      SCOPED_TRACE("bar pixel " + std::to_string(pixel.x) + ", " + std::to_string(pixel.y));
      PressOn(bar, pixel.x, pixel.y);
      ASSERT_TRUE(Shows(DevicePictures(ModelHueRow(pixel.y, bar.height))));
    }
    const TColor hue = ModelHueRow(bar.height - 1, bar.height);
    // Columns whose model colours differ from their left neighbours', so a
    // press one pixel off shows.
    for (int column = square.width / 2, presses = 0; presses < 4 && column < square.width;
         ++column) {
      const int row = square.height / 3 + presses % 2;
      if (ModelSquarePixel(hue, column, square.width, row, square.height) ==
          ModelSquarePixel(hue, column - 1, square.width, row, square.height)) {
        continue;
      }
      SCOPED_TRACE("square pixel " + std::to_string(column) + ", " + std::to_string(row));
      PressOn(square, column, row);
      ASSERT_TRUE(
          Shows({Swatch(true, ModelSquarePixel(hue, column, square.width, row, square.height))}));
      ++presses;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, OutputScaleTest,
                         ::testing::Values(DeviceScale{"Scale125", "1.25", 5, 4},
                                           DeviceScale{"Scale150", "1.5", 3, 2},
                                           DeviceScale{"Scale175", "1.75", 7, 4},
                                           DeviceScale{"Scale200", "2", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::wayland
