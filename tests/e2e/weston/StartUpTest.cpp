// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ArtifactDir.h"
#include "Command.h"
#include "Deadline.h"
#include "DeviceScale.h"
#include "PickerLayout.h"
#include "PictureMatch.h"
#include "PpmFile.h"
#include "Weston.h"

namespace huepick::weston {
namespace {

using e2e::ClientImage;
using e2e::DeviceScale;
using e2e::ExpectedPicture;
using e2e::PickerLayout;
using e2e::Point;
using e2e::Rect;

// Where the output shows `picture` pixel for pixel, if anywhere.
std::optional<Point> Find(const ExpectedPicture& picture, const ClientImage& shot) {
  const auto matchesAt = [&](int left, int top) {
    for (int y = 0; y < picture.area.height; ++y) {
      for (int x = 0; x < picture.area.width; ++x) {
        if (shot.At({left + x, top + y}) != picture.At(x, y)) {
          return false;
        }
      }
    }
    return true;
  };
  for (int top = 0; top + picture.area.height <= shot.size.height; ++top) {
    for (int left = 0; left + picture.area.width <= shot.size.width; ++left) {
      if (matchesAt(left, top)) {
        return Point{left, top};
      }
    }
  }
  return std::nullopt;
}

// weston places the window where its shell likes; the program is found by
// its hue bar, which is the same whatever the hue, and the client area and
// everything in it are then compared with the exact model.
class StartUpTest : public ::testing::TestWithParam<DeviceScale> {};

TEST_P(StartUpTest, ShowsTheWindowWithBothPicturesExact) {
  const DeviceScale& scale = GetParam();
  const std::string artifacts = e2e::ArtifactDirOfCurrentTest(HUEPICK_WESTON_ARTIFACTS);
  WestonSession session(artifacts, scale);
  const PickerLayout layout{e2e::kDesignClientSize};
  const Rect bar = scale.Device(layout.HueImg());
  const std::vector<ExpectedPicture> expected = {
      ExpectedPicture::HueBar(bar),
      ExpectedPicture::ColourSquare(scale.Device(layout.ColImg()), MakeColour(255, 0, 0)),
      ExpectedPicture::Filled("foreground swatch", scale.Device(PickerLayout::FGColorPanelFace()),
                              clWhite),
      ExpectedPicture::Filled("background swatch", scale.Device(PickerLayout::BGColorPanelFace()),
                              clBlack)};
  ClientImage shot;
  std::string differences = "the hue bar is nowhere on the output";
  const bool shown = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    shot = session.Screenshot();
    const std::optional<Point> found = Find(expected.front(), shot);
    if (found) {
      const Rect client{found->x - bar.left, found->y - bar.top,
                        scale.Device(e2e::kDesignClientSize.width),
                        scale.Device(e2e::kDesignClientSize.height)};
      differences = e2e::PictureDifferences(expected, shot.Cut(client));
    }
    return differences.empty() || session.Program().Poll().has_value();
  });
  if (!shown) {
    e2e::WritePpm(artifacts + "/output.ppm", shot.size, shot.pixels);
  }
  EXPECT_TRUE(shown) << differences << "; the output is kept in " << artifacts << "/output.ppm";
  EXPECT_FALSE(session.Program().Poll().has_value())
      << "the program " << e2e::ChildProcess::Describe(session.Program().Poll());
  EXPECT_EQ(e2e::ReadFile(session.Program().LogPath()), "") << "the program's output";
}

// weston's headless output takes whole scales only.
INSTANTIATE_TEST_SUITE_P(Scales, StartUpTest,
                         ::testing::Values(e2e::kUnscaled, DeviceScale{"Scale200", "2", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::weston
