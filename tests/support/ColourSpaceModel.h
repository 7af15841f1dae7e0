// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An independent model of CSS Color 4's colour spaces and gamut mapping into
// sRGB in 256-bit MPFR. Its matrices are derived here from each space's
// primaries and white, the chromatic adaptation from Bradford's cone matrix,
// and OKLab from Ottosson's matrices against linear sRGB, rather than copied
// from the code under test.

#include <algorithm>
#include <array>
#include <string>

#include "HighPrecision.h"
#include "core/TColor.h"

namespace huepick::testing {

using RealTriple = std::array<Real, 3>;
using RealMatrix = std::array<RealTriple, 3>;

inline RealTriple operator*(const RealMatrix& m, const RealTriple& v) {
  RealTriple out;
  for (std::size_t i = 0; i < 3; ++i) {
    out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  }
  return out;
}

inline RealMatrix operator*(const RealMatrix& a, const RealMatrix& b) {
  RealMatrix out;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
  }
  return out;
}

inline RealMatrix Inverse(const RealMatrix& m) {
  const auto minor = [&](std::size_t r0, std::size_t r1, std::size_t c0, std::size_t c1) {
    return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
  };
  const Real determinant =
      m[0][0] * minor(1, 2, 1, 2) - m[0][1] * minor(1, 2, 0, 2) + m[0][2] * minor(1, 2, 0, 1);
  RealMatrix out;
  out[0] = {minor(1, 2, 1, 2), -minor(0, 2, 1, 2), minor(0, 1, 1, 2)};
  out[1] = {-minor(1, 2, 0, 2), minor(0, 2, 0, 2), -minor(0, 1, 0, 2)};
  out[2] = {minor(1, 2, 0, 1), -minor(0, 2, 0, 1), minor(0, 1, 0, 1)};
  for (auto& row : out) {
    for (auto& cell : row) {
      cell = cell / determinant;
    }
  }
  return out;
}

inline Real Dec(const char* decimal) { return Real(std::string(decimal)); }

// The XYZ of a chromaticity (x, y) at Y = 1.
inline RealTriple XyzOf(const char* x, const char* y) {
  return {Dec(x) / Dec(y), 1, (Real(1) - Dec(x) - Dec(y)) / Dec(y)};
}

inline RealTriple D65White() { return XyzOf("0.3127", "0.3290"); }
inline RealTriple D50White() { return XyzOf("0.3457", "0.3585"); }

// Linear RGB to XYZ for primaries r, g, b and a white, each a chromaticity.
inline RealMatrix RgbToXyz(const std::array<const char*, 6>& primaries, const RealTriple& white) {
  RealMatrix p;
  for (std::size_t c = 0; c < 3; ++c) {
    const RealTriple xyz = XyzOf(primaries[2 * c], primaries[2 * c + 1]);
    for (std::size_t r = 0; r < 3; ++r) {
      p[r][c] = xyz[r];
    }
  }
  const RealTriple scale = Inverse(p) * white;
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t c = 0; c < 3; ++c) {
      p[r][c] = p[r][c] * scale[c];
    }
  }
  return p;
}

inline RealMatrix Diagonal(const RealTriple& d) {
  return {{{d[0], 0, 0}, {0, d[1], 0}, {0, 0, d[2]}}};
}

inline RealMatrix BradfordD50ToD65() {
  const RealMatrix cone = {{{Dec("0.8951"), Dec("0.2664"), Dec("-0.1614")},
                            {Dec("-0.7502"), Dec("1.7135"), Dec("0.0367")},
                            {Dec("0.0389"), Dec("-0.0685"), Dec("1.0296")}}};
  const RealTriple from = cone * D50White();
  const RealTriple to = cone * D65White();
  return Inverse(cone) * Diagonal({to[0] / from[0], to[1] / from[1], to[2] / from[2]}) * cone;
}

inline RealMatrix SrgbToXyz() {
  return RgbToXyz({"0.64", "0.33", "0.30", "0.60", "0.15", "0.06"}, D65White());
}

inline Real SrgbCurve(const Real& v) {
  const Real m = Abs(v);
  const Real linear =
      m <= Dec("0.04045") ? m / Dec("12.92") : Pow((m + Dec("0.055")) / Dec("1.055"), Dec("2.4"));
  return v < 0 ? -linear : linear;
}

inline Real SrgbEncode(const Real& v) {
  const Real m = Abs(v);
  const Real encoded = m <= Dec("0.0031308")
                           ? m * Dec("12.92")
                           : Dec("1.055") * Pow(m, Real(1) / Dec("2.4")) - Dec("0.055");
  return v < 0 ? -encoded : encoded;
}

template <typename Curve>
RealTriple Each(const RealTriple& v, Curve curve) {
  return {curve(v[0]), curve(v[1]), curve(v[2])};
}

enum class ModelSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProphotoRgb, Rec2020, XyzD50, XyzD65 };

inline RealTriple ModelXyzD65From(ModelSpace space, const RealTriple& v) {
  const auto signedPower = [](const Real& exponent) {
    return [exponent](const Real& c) {
      const Real p = Pow(Abs(c), exponent);
      return c < 0 ? -p : p;
    };
  };
  switch (space) {
    case ModelSpace::Srgb:
      return SrgbToXyz() * Each(v, SrgbCurve);
    case ModelSpace::SrgbLinear:
      return SrgbToXyz() * v;
    case ModelSpace::DisplayP3:
      return RgbToXyz({"0.680", "0.320", "0.265", "0.690", "0.150", "0.060"}, D65White()) *
             Each(v, SrgbCurve);
    case ModelSpace::A98Rgb:
      return RgbToXyz({"0.64", "0.33", "0.21", "0.71", "0.15", "0.06"}, D65White()) *
             Each(v, signedPower(Real(563) / 256));
    case ModelSpace::ProphotoRgb:
      return BradfordD50ToD65() *
             (RgbToXyz({"0.734699", "0.265301", "0.159597", "0.840403", "0.036598", "0.000105"},
                       D50White()) *
              Each(v, [&](const Real& c) {
                return Abs(c) <= Real(16) / 512 ? c / 16 : signedPower(Dec("1.8"))(c);
              }));
    case ModelSpace::Rec2020:
      return RgbToXyz({"0.708", "0.292", "0.170", "0.797", "0.131", "0.046"}, D65White()) *
             Each(v, [](const Real& c) {
               const Real alpha = Dec("1.09929682680944");
               const Real beta = Dec("0.018053968510807");
               const Real m = Abs(c);
               const Real linear = m < beta * Dec("4.5")
                                       ? m / Dec("4.5")
                                       : Pow((m + alpha - 1) / alpha, Real(1) / Dec("0.45"));
               return c < 0 ? -linear : linear;
             });
    case ModelSpace::XyzD50:
      return BradfordD50ToD65() * v;
    case ModelSpace::XyzD65:
      break;
  }
  return v;
}

inline RealTriple ModelXyzD65FromLab(const RealTriple& lab) {
  const Real kappa = Real(24389) / 27;
  const Real epsilon = Real(216) / 24389;
  const Real f1 = (lab[0] + 16) / 116;
  const Real f0 = lab[1] / 500 + f1;
  const Real f2 = f1 - lab[2] / 200;
  const auto inverse = [&](const Real& f) {
    const Real cube = f * f * f;
    return cube > epsilon ? cube : (f * 116 - 16) / kappa;
  };
  const Real y = lab[0] > kappa * epsilon ? f1 * f1 * f1 : lab[0] / kappa;
  const RealTriple white = D50White();
  return BradfordD50ToD65() *
         RealTriple{inverse(f0) * white[0], y * white[1], inverse(f2) * white[2]};
}

// Ottosson's matrices, from linear sRGB.
inline RealMatrix OttossonM1() {
  return {{{Dec("0.4122214708"), Dec("0.5363325363"), Dec("0.0514459929")},
           {Dec("0.2119034982"), Dec("0.6806995451"), Dec("0.1073969566")},
           {Dec("0.0883024619"), Dec("0.2817188376"), Dec("0.6299787005")}}};
}
inline RealMatrix OttossonM2() {
  return {{{Dec("0.2104542553"), Dec("0.7936177850"), Dec("-0.0040720468")},
           {Dec("1.9779984951"), Dec("-2.4285922050"), Dec("0.4505937099")},
           {Dec("0.0259040371"), Dec("0.7827717662"), Dec("-0.8086757660")}}};
}

inline RealTriple ModelLinearSrgbFromXyz(const RealTriple& xyz) {
  return Inverse(SrgbToXyz()) * xyz;
}

inline RealTriple ModelOklabFromLinearSrgb(const RealTriple& linear) {
  return OttossonM2() * Each(OttossonM1() * linear, [](const Real& c) { return Cbrt(c); });
}

inline RealTriple ModelLinearSrgbFromOklab(const RealTriple& oklab) {
  return Inverse(OttossonM1()) *
         Each(Inverse(OttossonM2()) * oklab, [](const Real& c) { return c * c * c; });
}

inline RealTriple ModelPolar(const RealTriple& lch) {
  return {lch[0], lch[1] * CosDegrees(lch[2]), lch[1] * SinDegrees(lch[2])};
}

inline int ModelByte(const Real& channel) {
  const Real clamped = channel < 0 ? Real(0) : (channel > 1 ? Real(1) : channel);
  return static_cast<int>(Floor(clamped * 255 + Real(1) / 2).ToLong());
}

inline TColor ModelColour(const RealTriple& srgb) {
  return MakeColour(ModelByte(srgb[0]), ModelByte(srgb[1]), ModelByte(srgb[2]));
}

// CSS Color 4's gamut mapping of a colour given in OKLab into sRGB, step by step.
inline TColor ModelGamutMapped(const RealTriple& oklab) {
  const auto srgbOf = [](const RealTriple& lab) {
    return Each(ModelLinearSrgbFromOklab(lab), SrgbEncode);
  };
  const auto inGamut = [](const RealTriple& srgb) {
    return std::all_of(srgb.begin(), srgb.end(), [](const Real& c) { return c >= 0 && c <= 1; });
  };
  const auto clip = [](const RealTriple& srgb) {
    return Each(srgb, [](const Real& c) { return c < 0 ? Real(0) : (c > 1 ? Real(1) : c); });
  };
  const auto delta = [](const RealTriple& a, const RealTriple& b) {
    const Real l = a[0] - b[0];
    const Real x = a[1] - b[1];
    const Real y = a[2] - b[2];
    return Sqrt(l * l + x * x + y * y);
  };
  const auto oklabOf = [](const RealTriple& srgb) {
    return ModelOklabFromLinearSrgb(Each(srgb, SrgbCurve));
  };
  if (oklab[0] >= 1) {
    return clWhite;
  }
  if (oklab[0] <= 0) {
    return clBlack;
  }
  const RealTriple origin = srgbOf(oklab);
  if (inGamut(origin)) {
    return ModelColour(origin);
  }
  const Real jnd = Dec("0.02");
  const Real epsilon = Dec("0.0001");
  RealTriple clipped = clip(origin);
  if (delta(oklabOf(clipped), oklab) < jnd) {
    return ModelColour(clipped);
  }
  const Real hue = Atan2(oklab[2], oklab[1]);
  Real min = 0;
  Real max = Sqrt(oklab[1] * oklab[1] + oklab[2] * oklab[2]);
  bool minInGamut = true;
  while (max - min > epsilon) {
    const Real chroma = (min + max) / 2;
    const RealTriple current = ModelPolar({oklab[0], chroma, hue * 180 / Real::Pi()});
    const RealTriple srgb = srgbOf(current);
    if (minInGamut && inGamut(srgb)) {
      min = chroma;
      continue;
    }
    clipped = clip(srgb);
    const Real e = delta(oklabOf(clipped), current);
    if (e < jnd) {
      if (jnd - e < epsilon) {
        return ModelColour(clipped);
      }
      minInGamut = false;
      min = chroma;
    } else {
      max = chroma;
    }
  }
  return ModelColour(clipped);
}

inline RealTriple ModelOklabFromXyz(const RealTriple& xyz) {
  return ModelOklabFromLinearSrgb(ModelLinearSrgbFromXyz(xyz));
}

}  // namespace huepick::testing
