// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PictureMatch.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace huepick::e2e {
namespace {

bool IsPureHue(TColor colour) {
  const int channels[] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
  return std::count(std::begin(channels), std::end(channels), 255) >= 1 &&
         std::count(std::begin(channels), std::end(channels), 0) >= 1;
}

}  // namespace

std::string PictureDifferences(const std::vector<ExpectedPicture>& pictures,
                               const ClientImage& shown, std::optional<Rect> unseen) {
  std::ostringstream out;
  for (const ExpectedPicture& picture : pictures) {
    std::size_t differing = 0;
    for (int y = 0; y < picture.area.height; ++y) {
      for (int x = 0; x < picture.area.width; ++x) {
        const Point at = picture.area.At(x, y);
        const TColor actual = shown.At(at);
        if (actual == picture.At(x, y) || (unseen && unseen->Contains(at))) {
          continue;
        }
        if (differing++ == 0) {
          out << "\n  " << picture.name << " at client " << picture.area.TopLeft()
              << ": first difference at " << Point{x, y} << " of the picture, client pixel " << at
              << ": expected " << Describe(picture.At(x, y)) << ", the screen shows "
              << (shown.Contains(at) ? Describe(actual) : "nothing (off the window)");
        }
      }
    }
    if (differing != 0) {
      out << "; " << differing << " of " << picture.pixels.size() << " pixels differ";
    }
  }
  return out.str();
}

int PureHueRows(const ClientImage& shown, Point top, int rows) {
  int pure = 0;
  while (pure < rows && IsPureHue(shown.At(top + Point{0, pure}))) {
    ++pure;
  }
  return pure;
}

}  // namespace huepick::e2e
