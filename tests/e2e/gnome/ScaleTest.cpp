// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <string>

#include <QLibraryInfo>
#include <QVersionNumber>

#include "ExactModel.h"
#include "GnomePickerTest.h"

namespace huepick::gnome {
namespace {

using e2e::DeviceScale;
using huepick::testing::ModelHueRow;
using huepick::testing::ModelSquarePixel;

constexpr TColor kRed = MakeColour(255, 0, 0);

// The program on a monitor of 1280 x 720 logical pixels at each scale mutter
// offers, whole and fractional, compared and pointed at in device pixels: the
// pictures are painted for them, and the pointer's fractions reach each of
// them. The window's surface lies on whole device pixels (the harness puts
// it there); the client area inside it lies where Qt draws it.
class ScaleTest : public GnomePickerTest, public ::testing::WithParamInterface<DeviceScale> {
 protected:
  void SetUp() override {
    // wp_fractional_scale_v1 came with Qt 6.5; before it a window draws at
    // the next whole scale and the shell shrinks what it drew.
    if (Scale().denominator != 1 && QLibraryInfo::version() < QVersionNumber(6, 5)) {
      GTEST_SKIP() << "Qt " << qVersion()
                   << " draws no window at a fractional scale on Wayland (Qt 6.5 and later do)";
    }
    GnomePickerTest::SetUp();
  }
  [[nodiscard]] const DeviceScale& MonitorScale() const override { return Scale(); }
  // The stored client size, each side down to one whose device size is whole.
  [[nodiscard]] Size StartClientSize() const override {
    const int step = Scale().denominator;
    return {e2e::kDesignClientSize.width / step * step,
            e2e::kDesignClientSize.height / step * step};
  }
  [[nodiscard]] std::vector<ExpectedPicture> AwaitedAtStart() const override {
    std::vector<ExpectedPicture> pictures = DevicePictures(kRed);
    pictures.push_back(ExpectedPicture::Filled(
        "foreground swatch", Scale().Device(PickerLayout::FGColorPanelFace()), clWhite));
    pictures.push_back(ExpectedPicture::Filled(
        "background swatch", Scale().Device(PickerLayout::BGColorPanelFace()), clBlack));
    return pictures;
  }

  static const DeviceScale& Scale() { return GetParam(); }
  [[nodiscard]] PickerLayout LogicalLayout() const { return PickerLayout{StartClientSize()}; }
  [[nodiscard]] Rect HueImg() const { return Scale().Device(LogicalLayout().HueImg()); }
  [[nodiscard]] Rect ColImg() const { return Scale().Device(LogicalLayout().ColImg()); }
  [[nodiscard]] std::vector<ExpectedPicture> DevicePictures(TColor hue) const {
    return {ExpectedPicture::HueBar(HueImg()), ExpectedPicture::ColourSquare(ColImg(), hue)};
  }

  // A left click on the device pixel (x, y) of a control.
  void ClickOn(Rect control, int x, int y) {
    Gnome().MoveToDevice(Gnome().DeviceClientArea().TopLeft() + control.At(x, y));
    Desktop().Press(Button::Left);
    Desktop().Release(Button::Left);
  }
};

TEST_P(ScaleTest, StartUpShowsBothPicturesInDevicePixels) { EXPECT_TRUE(Shows(AwaitedAtStart())); }

// The first and last rows and an odd and an even one midway, which above a
// scale of 1 only the pointer's fractions reach; the bar's columns all
// select alike.
TEST_P(ScaleTest, LeftPressesSelectTheDeviceRowUnderThePointer) {
  const Rect bar = HueImg();
  for (const Point pixel : {Point{bar.width / 2, 1}, Point{3, 101}, Point{4, 102},
                            Point{bar.width - 1, bar.height - 1}}) {
    ClickOn(bar, pixel.x, pixel.y);
    EXPECT_TRUE(Shows(DevicePictures(ModelHueRow(pixel.y, bar.height)))) << "row " << pixel.y;
  }
}

// Neighbouring device pixels whose model colours differ, on an odd and an
// even row, and the far corners.
TEST_P(ScaleTest, LeftPressesTakeTheDevicePixelUnderThePointer) {
  const Rect square = ColImg();
  const Rect face = Scale().Device(PickerLayout::FGColorPanelFace());
  std::vector<Point> pixels{{square.width - 1, 0}, {0, square.height - 1}};
  for (int column = square.width / 2; pixels.size() < 6 && column < square.width; ++column) {
    const int row = 77 + static_cast<int>(pixels.size() % 2);
    if (ModelSquarePixel(kRed, column, square.width, row, square.height) !=
        ModelSquarePixel(kRed, column - 1, square.width, row, square.height)) {
      pixels.push_back({column, row});
    }
  }
  for (const Point pixel : pixels) {
    ClickOn(square, pixel.x, pixel.y);
    const TColor picked = ModelSquarePixel(kRed, pixel.x, square.width, pixel.y, square.height);
    EXPECT_TRUE(Shows({ExpectedPicture::Filled("foreground swatch", face, picked)}))
        << "pixel " << pixel;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleTest,
                         ::testing::Values(e2e::kUnscaled, DeviceScale{"Scale125", "1.25", 5, 4},
                                           DeviceScale{"Scale150", "1.5", 3, 2},
                                           DeviceScale{"Scale175", "1.75", 7, 4},
                                           DeviceScale{"Scale200", "2", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::gnome
