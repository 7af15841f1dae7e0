// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/CssColourText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/ColourSpaces.h"
#include "core/CssColour.h"

namespace huepick {
namespace {

// More decimals than any colour needs to read back.
constexpr int kMostExtraDecimals = 6;

std::string Decimal(double value, int decimals) {
  std::array<char, 64> text{};
  const auto result =
      std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
  std::string written(text.begin(), result.ptr);
  if (written.find('.') != std::string::npos) {
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') {
      written.pop_back();
    }
  }
  return written == "-0" ? "0" : written;
}

double HueDegrees(double degrees) { return degrees < 0 ? degrees + 360 : degrees; }

// The text with the fewest decimals, in steps from `least`, that reads back
// as `colour`.
template <typename Write>
std::string ShortestText(TColor colour, const std::array<int, 3>& least, Write write) {
  std::string text;
  for (int extra = 0; extra <= kMostExtraDecimals; ++extra) {
    text = write(least[0] + extra, least[1] + extra, least[2] + extra);
    if (ReadCssColour(text).colour == colour) {
      break;
    }
  }
  return text;
}

}  // namespace

std::string HexCssText(TColor colour) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02X%02X%02X", RedOf(colour), GreenOf(colour),
                BlueOf(colour));
  return text.data();
}

std::string RgbCssText(TColor colour) {
  return "rgb(" + std::to_string(RedOf(colour)) + ", " + std::to_string(GreenOf(colour)) + ", " +
         std::to_string(BlueOf(colour)) + ")";
}

std::string HslCssText(TColor colour) {
  const double red = RedOf(colour) / 255.0;
  const double green = GreenOf(colour) / 255.0;
  const double blue = BlueOf(colour) / 255.0;
  const double max = std::max({red, green, blue});
  const double min = std::min({red, green, blue});
  const double lightness = (max + min) / 2;
  const double range = max - min;
  double hue = 0;
  double saturation = 0;
  if (range != 0) {
    saturation = (max - lightness) / std::min(lightness, 1 - lightness);
    if (max == red) {
      hue = (green - blue) / range + (green < blue ? 6 : 0);
    } else if (max == green) {
      hue = (blue - red) / range + 2;
    } else {
      hue = (red - green) / range + 4;
    }
    hue *= 60;
  }
  return ShortestText(colour, {0, 0, 0}, [&](int h, int s, int l) {
    return "hsl(" + Decimal(hue, h) + " " + Decimal(saturation * 100, s) + "% " +
           Decimal(lightness * 100, l) + "%)";
  });
}

std::string OklchCssText(TColor colour) {
  const Channels oklab =
      OklabFromSrgb({RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0});
  const bool grey = RedOf(colour) == GreenOf(colour) && GreenOf(colour) == BlueOf(colour);
  const double chroma = grey ? 0 : std::hypot(oklab[1], oklab[2]);
  const double hue = grey ? 0 : HueDegrees(std::atan2(oklab[2], oklab[1]) * 180 / std::numbers::pi);
  return ShortestText(colour, {0, 2, 0}, [&](int l, int c, int h) {
    return "oklch(" + Decimal(oklab[0] * 100, l) + "% " + Decimal(chroma, c) + " " +
           Decimal(hue, h) + ")";
  });
}

}  // namespace huepick
