// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ExactModel.h"
#include "GnomePickerTest.h"

namespace huepick::gnome {
namespace {

using e2e::DeviceScale;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

constexpr TColor kRed = MakeColour(255, 0, 0);

// The program on a monitor of 1280 x 720 logical pixels at 1 and 2, compared
// and pointed at in device pixels: the pictures are painted for them, and the
// pointer's fractions reach each of them.
class ScaleTest : public GnomePickerTest, public ::testing::WithParamInterface<DeviceScale> {
 protected:
  [[nodiscard]] const DeviceScale& MonitorScale() const override { return GetParam(); }
  [[nodiscard]] std::vector<ExpectedPicture> AwaitedAtStart() const override {
    std::vector<ExpectedPicture> pictures = DevicePictures(kRed);
    pictures.push_back(ExpectedPicture::Filled("foreground swatch",
                                               Device(PickerLayout::FGColorPanelFace()), clWhite));
    pictures.push_back(ExpectedPicture::Filled("background swatch",
                                               Device(PickerLayout::BGColorPanelFace()), clBlack));
    return pictures;
  }

  [[nodiscard]] Rect Device(Rect logical) const { return GetParam().Device(logical); }
  [[nodiscard]] Rect HueImg() const {
    return Device(PickerLayout{e2e::kDesignClientSize}.HueImg());
  }
  [[nodiscard]] Rect ColImg() const {
    return Device(PickerLayout{e2e::kDesignClientSize}.ColImg());
  }
  [[nodiscard]] std::vector<ExpectedPicture> DevicePictures(TColor hue) const {
    return {ExpectedPicture::HueBar(HueImg()), ExpectedPicture::ColourSquare(ColImg(), hue)};
  }

  // A left click on the device pixel (x, y) of a control.
  void ClickOn(Rect control, int x, int y) {
    Gnome().MoveToDevice(Device(Client()).TopLeft() + control.At(x, y));
    Desktop().Press(Button::Left);
    Desktop().Release(Button::Left);
  }
};

TEST_P(ScaleTest, StartUpShowsBothPicturesInDevicePixels) { EXPECT_TRUE(Shows(AwaitedAtStart())); }

// The first and last rows and an odd one midway, which at 2 only the
// pointer's fractions reach; the bar's columns all select alike.
TEST_P(ScaleTest, LeftPressesSelectTheDeviceRowUnderThePointer) {
  const Rect bar = HueImg();
  for (const Point pixel : {Point{bar.width / 2, 1}, Point{3, bar.height / 2 | 1},
                            Point{bar.width - 1, bar.height - 1}}) {
    ClickOn(bar, pixel.x, pixel.y);
    EXPECT_TRUE(Shows(DevicePictures(ModelHueRow(pixel.y, bar.height)))) << "row " << pixel.y;
  }
}

// Neighbouring device pixels of different colours, and the far corners.
TEST_P(ScaleTest, LeftPressesTakeTheDevicePixelUnderThePointer) {
  const Rect square = ColImg();
  for (const Point pixel : {Point{square.width / 2 | 1, 77}, Point{square.width / 2 + 2, 78},
                            Point{square.width - 1, 0}, Point{0, square.height - 1}}) {
    ClickOn(square, pixel.x, pixel.y);
    const TColor picked = ModelSquarePixel(kRed, pixel.x, square.width, pixel.y, square.height);
    EXPECT_TRUE(Shows({ExpectedPicture::Filled("foreground swatch",
                                               Device(PickerLayout::FGColorPanelFace()), picked)}))
        << "pixel " << pixel;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleTest,
                         ::testing::Values(e2e::kUnscaled, DeviceScale{"Scale200", "2", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::gnome
