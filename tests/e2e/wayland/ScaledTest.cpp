// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "DeviceScale.h"
#include "ExactModel.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using e2e::DeviceScale;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

constexpr DeviceScale kDouble{"Scale200", "2", 2, 1};
constexpr TColor kRed = MakeColour(255, 0, 0);

// The program on an output of two device pixels to a logical one, where the
// compositor takes the surface's buffer at scale 2. Everything compared and
// pointed at is in device pixels: the pictures are painted for them, and
// the pointer reaches every one of them.
class ScaledTest : public WaylandPickerTest {
 protected:
  [[nodiscard]] const DeviceScale& OutputScale() const override { return kDouble; }
  [[nodiscard]] std::vector<ExpectedPicture> AwaitedAtStart() const override {
    std::vector<ExpectedPicture> pictures = DevicePictures(kRed);
    pictures.push_back(ExpectedPicture::Filled(
        "foreground swatch", kDouble.Device(PickerLayout::FGColorPanelFace()), clWhite));
    pictures.push_back(ExpectedPicture::Filled(
        "background swatch", kDouble.Device(PickerLayout::BGColorPanelFace()), clBlack));
    return pictures;
  }

  static Rect HueImg() { return kDouble.Device(PickerLayout{e2e::kDesignClientSize}.HueImg()); }
  static Rect ColImg() { return kDouble.Device(PickerLayout{e2e::kDesignClientSize}.ColImg()); }
  static std::vector<ExpectedPicture> DevicePictures(TColor hue) {
    return {ExpectedPicture::HueBar(HueImg()), ExpectedPicture::ColourSquare(ColImg(), hue)};
  }

  // A press of the left button on the device pixel (x, y) of a control.
  void PressOn(Rect control, int x, int y) {
    const Rect client = Client();
    const Point pixel = kDouble.Device(client).TopLeft() + control.At(x, y);
    Mouse().MoveToDevice(pixel);
    Mouse().Press(Button::Left);
    Mouse().Release(Button::Left);
    ParkPointer();
  }
};

TEST_F(ScaledTest, StartUpShowsBothPicturesOnePicturePixelToADevicePixel) {
  ASSERT_EQ(HueImg().Extent(), (Size{82, 512}));
  EXPECT_TRUE(Shows(AwaitedAtStart()));
}

struct DevicePress {
  const char* name;
  int x;
  int y;
};

class ScaledBarPressTest : public ScaledTest, public ::testing::WithParamInterface<DevicePress> {};

// Odd rows lie inside a logical pixel: only the pointer's fractions reach them.
TEST_P(ScaledBarPressTest, LeftPressSelectsTheDeviceRowUnderThePointer) {
  PressOn(HueImg(), GetParam().x, GetParam().y);
  EXPECT_TRUE(Shows(DevicePictures(ModelHueRow(GetParam().y, HueImg().height))));
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaledBarPressTest,
                         ::testing::Values(DevicePress{"SecondRow", 41, 1},
                                           DevicePress{"OddRowMidway", 3, 255},
                                           DevicePress{"LastRow", 81, 511}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScaledSquarePressTest : public ScaledTest,
                              public ::testing::WithParamInterface<DevicePress> {};

TEST_P(ScaledSquarePressTest, LeftPressTakesTheDevicePixelUnderThePointer) {
  PressOn(ColImg(), GetParam().x, GetParam().y);
  const TColor picked =
      ModelSquarePixel(kRed, GetParam().x, ColImg().width, GetParam().y, ColImg().height);
  EXPECT_TRUE(Shows({ExpectedPicture::Filled(
      "foreground swatch", kDouble.Device(PickerLayout::FGColorPanelFace()), picked)}));
}

INSTANTIATE_TEST_SUITE_P(Pixels, ScaledSquarePressTest,
                         ::testing::Values(DevicePress{"OddColumnOddRow", 301, 77},
                                           DevicePress{"LastColumnFirstRow", 511, 0},
                                           DevicePress{"FirstColumnLastRow", 0, 511}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::wayland
