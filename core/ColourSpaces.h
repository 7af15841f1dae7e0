// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>

#include "core/TColor.h"

namespace huepick {

// Three channels of a colour in one space, in the units CSS Color 4 converts
// in: sRGB-like spaces 0 to 1, Lab's L 0 to 100, OKLab's L 0 to 1.
using Channels = std::array<double, 3>;

// The RGB and XYZ spaces that CSS's color() names.
enum class PredefinedSpace {
  Srgb,
  SrgbLinear,
  DisplayP3,
  A98Rgb,
  ProphotoRgb,
  Rec2020,
  XyzD50,
  XyzD65,
};

// CSS Color 4's conversions, with its matrices; everything meets in XYZ with
// the D65 white.
[[nodiscard]] Channels XyzD65From(PredefinedSpace space, const Channels& channels);
[[nodiscard]] Channels XyzD65FromLab(const Channels& lab);
[[nodiscard]] Channels XyzD65FromOklab(const Channels& oklab);
[[nodiscard]] Channels OklabFromXyzD65(const Channels& xyz);
[[nodiscard]] Channels SrgbFromXyzD65(const Channels& xyz);
// Polar to rectangular, for LCH and OKLCh: the hue in degrees.
[[nodiscard]] Channels RectangularFromPolar(const Channels& lch);

[[nodiscard]] Channels OklabFromSrgb(const Channels& srgb);
[[nodiscard]] Channels SrgbFromOklab(const Channels& oklab);

// sRGB channels clamped to 0 to 1, each then taken to 8 bits, halves up;
// nothing where a channel is not a number.
[[nodiscard]] std::optional<TColor> ClampedSrgbColour(const Channels& srgb);

// CSS Color 4's gamut mapping into sRGB of a colour given in OKLab and in
// (possibly out of range) sRGB: chroma lowered in OKLCh by binary search
// until the clipped colour is within a deltaEOK of 0.02. Nothing where a
// channel is not finite.
[[nodiscard]] std::optional<TColor> GamutMappedSrgbColour(const Channels& oklab,
                                                          const Channels& srgb);

}  // namespace huepick
