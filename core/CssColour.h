// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/TColor.h"

namespace huepick {

// Why a text gives no colour for a swatch.
enum class ColourRefusal {
  NotOneColour,
  UnknownName,
  WrongArgumentCount,
  // An argument of a kind the function does not take, such as a percentage for a hue.
  WrongArgument,
  NotFinite,
  // Alpha below 1: the swatches hold opaque colours.
  Translucent,
  TooLong,
  ControlCharacter,
};

struct CssColourReading {
  // The colour in 8 bits a channel, top byte 0; nothing when refused.
  std::optional<TColor> colour;
  ColourRefusal refusal = ColourRefusal::NotOneColour;
};

// The longest text read, in bytes.
inline constexpr std::size_t kMaxCssColourText = 1024;

// One CSS Color 4 colour, white space around it ignored: hex with or without
// "#", rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch(),
// color() in its predefined spaces, or a named colour. sRGB is clamped, other
// colours gamut mapped as CSS Color 4 maps them.
[[nodiscard]] CssColourReading ReadCssColour(std::string_view text);

}  // namespace huepick
