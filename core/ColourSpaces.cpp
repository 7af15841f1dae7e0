// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/ColourSpaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huepick {
namespace {

using Matrix = std::array<Channels, 3>;

Channels Times(const Matrix& m, const Channels& v) {
  Channels out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return out;
}

template <typename Curve>
Channels EachChannel(const Channels& v, Curve curve) {
  return {curve(v[0]), curve(v[1]), curve(v[2])};
}

// Every transfer function below is extended to negative values by symmetry.
double SignedPower(double value, double exponent) {
  return std::copysign(std::pow(std::abs(value), exponent), value);
}

double LinearFromSrgbCurve(double value) {
  const double magnitude = std::abs(value);
  if (magnitude <= 0.04045) {
    return value / 12.92;
  }
  return std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), value);
}

double SrgbFromLinearCurve(double value) {
  const double magnitude = std::abs(value);
  if (magnitude <= 0.0031308) {
    return value * 12.92;
  }
  return std::copysign(1.055 * std::pow(magnitude, 1 / 2.4) - 0.055, value);
}

double LinearFromProphotoCurve(double value) {
  const double magnitude = std::abs(value);
  if (magnitude <= 16.0 / 512) {
    return value / 16;
  }
  return SignedPower(value, 1.8);
}

double LinearFromRec2020Curve(double value) {
  constexpr double kAlpha = 1.09929682680944;
  constexpr double kBeta = 0.018053968510807;
  const double magnitude = std::abs(value);
  if (magnitude < kBeta * 4.5) {
    return value / 4.5;
  }
  return std::copysign(std::pow((magnitude + kAlpha - 1) / kAlpha, 1 / 0.45), value);
}

constexpr Matrix kLinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix kXyzToLinearSrgb = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix kLinearP3ToXyz = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix kLinearA98ToXyz = {{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
constexpr Matrix kLinearRec2020ToXyz = {{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
// ProPhoto's white is D50.
constexpr Matrix kLinearProphotoToXyzD50 = {{
    {0.7977666449006423, 0.13518129740053308, 0.0313477341283922858},
    {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
    {0.0, 0.0, 0.8251046025104602},
}};
// Bradford's chromatic adaptation.
constexpr Matrix kD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix kXyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix kLmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757548929497},
}};
constexpr Matrix kOklabToLms = {{
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092},
}};
constexpr Matrix kLmsToXyz = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};

constexpr Channels kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// A decimal written in the text is seldom exact in binary: a channel within
// this much of a half, in steps of 1/255, is taken as the half it was written as.
constexpr double kHalfTolerance = 1e-9;

int Byte(double channel) {
  const double scaled = std::clamp(channel, 0.0, 1.0) * 255;
  return static_cast<int>(std::floor(scaled + 0.5 + kHalfTolerance));
}

bool AllFinite(const Channels& v) {
  return std::all_of(v.begin(), v.end(), [](double c) { return std::isfinite(c); });
}

bool InSrgbGamut(const Channels& srgb) {
  return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; });
}

Channels Clipped(const Channels& srgb) {
  return EachChannel(srgb, [](double c) { return std::clamp(c, 0.0, 1.0); });
}

double DeltaEOk(const Channels& first, const Channels& second) {
  const double dl = first[0] - second[0];
  const double da = first[1] - second[1];
  const double db = first[2] - second[2];
  return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace

Channels XyzD65From(PredefinedSpace space, const Channels& channels) {
  switch (space) {
    case PredefinedSpace::Srgb:
      return Times(kLinearSrgbToXyz, EachChannel(channels, LinearFromSrgbCurve));
    case PredefinedSpace::SrgbLinear:
      return Times(kLinearSrgbToXyz, channels);
    case PredefinedSpace::DisplayP3:
      return Times(kLinearP3ToXyz, EachChannel(channels, LinearFromSrgbCurve));
    case PredefinedSpace::A98Rgb:
      return Times(kLinearA98ToXyz,
                   EachChannel(channels, [](double c) { return SignedPower(c, 563.0 / 256); }));
    case PredefinedSpace::ProphotoRgb:
      return Times(kD50ToD65,
                   Times(kLinearProphotoToXyzD50, EachChannel(channels, LinearFromProphotoCurve)));
    case PredefinedSpace::Rec2020:
      return Times(kLinearRec2020ToXyz, EachChannel(channels, LinearFromRec2020Curve));
    case PredefinedSpace::XyzD50:
      return Times(kD50ToD65, channels);
    case PredefinedSpace::XyzD65:
      break;
  }
  return channels;
}

Channels XyzD65FromLab(const Channels& lab) {
  constexpr double kKappa = 24389.0 / 27;
  constexpr double kEpsilon = 216.0 / 24389;
  const double f1 = (lab[0] + 16) / 116;
  const double f0 = lab[1] / 500 + f1;
  const double f2 = f1 - lab[2] / 200;
  const auto inverse = [&](double f) {
    const double cube = f * f * f;
    return cube > kEpsilon ? cube : (116 * f - 16) / kKappa;
  };
  const double y = lab[0] > kKappa * kEpsilon ? f1 * f1 * f1 : lab[0] / kKappa;
  return Times(kD50ToD65,
               {inverse(f0) * kD50White[0], y * kD50White[1], inverse(f2) * kD50White[2]});
}

Channels XyzD65FromOklab(const Channels& oklab) {
  const Channels lms = Times(kOklabToLms, oklab);
  return Times(kLmsToXyz, EachChannel(lms, [](double c) { return c * c * c; }));
}

Channels OklabFromXyzD65(const Channels& xyz) {
  return Times(kLmsToOklab,
               EachChannel(Times(kXyzToLms, xyz), [](double c) { return std::cbrt(c); }));
}

Channels SrgbFromXyzD65(const Channels& xyz) {
  return EachChannel(Times(kXyzToLinearSrgb, xyz), SrgbFromLinearCurve);
}

Channels RectangularFromPolar(const Channels& lch) {
  const double radians = lch[2] * std::numbers::pi / 180;
  return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Channels OklabFromSrgb(const Channels& srgb) {
  return OklabFromXyzD65(XyzD65From(PredefinedSpace::Srgb, srgb));
}

Channels SrgbFromOklab(const Channels& oklab) { return SrgbFromXyzD65(XyzD65FromOklab(oklab)); }

std::optional<TColor> ClampedSrgbColour(const Channels& srgb) {
  if (std::any_of(srgb.begin(), srgb.end(), [](double c) { return std::isnan(c); })) {
    return std::nullopt;
  }
  return MakeColour(Byte(srgb[0]), Byte(srgb[1]), Byte(srgb[2]));
}

std::optional<TColor> GamutMappedSrgbColour(const Channels& oklab, const Channels& srgb) {
  if (!AllFinite(oklab) || !AllFinite(srgb)) {
    return std::nullopt;
  }
  if (oklab[0] >= 1) {
    return clWhite;
  }
  if (oklab[0] <= 0) {
    return clBlack;
  }
  if (InSrgbGamut(srgb)) {
    return ClampedSrgbColour(srgb);
  }
  constexpr double kJnd = 0.02;
  constexpr double kEpsilon = 0.0001;
  const double hue = std::atan2(oklab[2], oklab[1]);
  const auto atChroma = [&](double chroma) {
    return Channels{oklab[0], chroma * std::cos(hue), chroma * std::sin(hue)};
  };
  Channels current = oklab;
  Channels clipped = Clipped(srgb);
  if (DeltaEOk(OklabFromSrgb(clipped), current) < kJnd) {
    return ClampedSrgbColour(clipped);
  }
  double min = 0;
  double max = std::hypot(oklab[1], oklab[2]);
  bool minInGamut = true;
  while (max - min > kEpsilon) {
    const double chroma = (min + max) / 2;
    current = atChroma(chroma);
    const Channels currentSrgb = SrgbFromOklab(current);
    if (minInGamut && InSrgbGamut(currentSrgb)) {
      min = chroma;
      continue;
    }
    clipped = Clipped(currentSrgb);
    const double e = DeltaEOk(OklabFromSrgb(clipped), current);
    if (e < kJnd) {
      if (kJnd - e < kEpsilon) {
        return ClampedSrgbColour(clipped);
      }
      minInGamut = false;
      min = chroma;
    } else {
      max = chroma;
    }
  }
  return ClampedSrgbColour(clipped);
}

}  // namespace huepick
