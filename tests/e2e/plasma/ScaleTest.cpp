// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QLibraryInfo>
#include <QVersionNumber>

#include "ExactModel.h"
#include "PlasmaPickerTest.h"

namespace huepick::kwin {
namespace {

using e2e::DeviceScale;

// The program on a KWin output of each scale Plasma offers, whole and
// fractional, the pictures compared in device pixels.
class ScaleTest : public PlasmaPickerTest, public ::testing::WithParamInterface<DeviceScale> {
 protected:
  void SetUp() override {
    // Before Qt 6.5 a window has no fractional scale on Wayland: KWin tells it
    // the next whole one and shrinks what it drew.
    if (GetParam().denominator != 1 && QLibraryInfo::version() < QVersionNumber(6, 5)) {
      GTEST_SKIP() << "Qt " << qVersion()
                   << " draws no window at a fractional scale on Wayland (Qt 6.5 and later do)";
    }
    PlasmaPickerTest::SetUp();
  }
  [[nodiscard]] const DeviceScale& OutputScale() const override { return GetParam(); }
  // The stored client size, each side down to one whose device size is whole.
  [[nodiscard]] Size StartClientSize() const override {
    const int step = GetParam().denominator;
    return {e2e::kDesignClientSize.width / step * step,
            e2e::kDesignClientSize.height / step * step};
  }
  [[nodiscard]] std::vector<ExpectedPicture> AwaitedAtStart() const override {
    const DeviceScale& scale = GetParam();
    const PickerLayout layout{StartClientSize()};
    return {ExpectedPicture::HueBar(scale.Device(layout.HueImg())),
            ExpectedPicture::ColourSquare(scale.Device(layout.ColImg()), MakeColour(255, 0, 0)),
            ExpectedPicture::Filled("foreground swatch",
                                    scale.Device(PickerLayout::FGColorPanelFace()), clWhite),
            ExpectedPicture::Filled("background swatch",
                                    scale.Device(PickerLayout::BGColorPanelFace()), clBlack)};
  }
};

TEST_P(ScaleTest, StartUpShowsBothPicturesExactInDevicePixels) {
  EXPECT_TRUE(Shows(AwaitedAtStart()));
}

// KWin 5.27 hands the pointer on at whole logical pixels, so the presses aim
// at the device row under a logical pixel's corner, a quarter into it, as
// KWin 6 hands on 1/256ths and puts the client area's corner on a whole
// device pixel, which at a fractional scale is no whole logical one.
TEST_P(ScaleTest, PressOnTheBarSelectsTheDeviceRowUnderThePointer) {
  const DeviceScale& scale = GetParam();
  const Rect bar = scale.Device(Layout().HueImg());
  const Rect square = scale.Device(Layout().ColImg());
  for (const int logicalRow : {1, 50, 101}) {
    const int deviceRow = scale.Device(Layout().HueImg().top + logicalRow) - bar.top;
    Plasma().Input().MoveToDevice(scale.Device(Client()).TopLeft() +
                                  bar.At(scale.Device(10), deviceRow));
    Desktop().Press(Button::Left);
    Desktop().Release(Button::Left);
    EXPECT_TRUE(Shows({ExpectedPicture::HueBar(bar),
                       ExpectedPicture::ColourSquare(
                           square, huepick::testing::ModelHueRow(deviceRow, bar.height))}))
        << "logical row " << logicalRow;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleTest,
                         ::testing::Values(e2e::kUnscaled, DeviceScale{"Scale125", "1.25", 5, 4},
                                           DeviceScale{"Scale150", "1.5", 3, 2},
                                           DeviceScale{"Scale200", "2", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::kwin
