// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/WcagContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huepick {

namespace {

// WCAG 2 gives 0.03928 as the end of the linear part, the sRGB standard
// 0.04045; no 8-bit value lies between them, so both give this table.
double Linearised(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> values{};
    for (int v = 0; v < 256; ++v) {
      values[static_cast<std::size_t>(v)] = Linearised(v);
    }
    return values;
  }();
  return table;
}

WcagLevel LevelOf(double ratio, double aa, double aaa) {
  if (ratio >= aaa) {
    return WcagLevel::AAA;
  }
  return ratio >= aa ? WcagLevel::AA : WcagLevel::Fails;
}

int TenthsBelow(double ratio) {
  auto tenths = static_cast<int>(std::floor(ratio * 10));
  // ratio * 10 can round up onto the next tenth.
  if (tenths / 10.0 > ratio) {
    --tenths;
  }
  return tenths;
}

}  // namespace

double RelativeLuminance(TColor colour) {
  const auto& linear = LinearTable();
  // In whole ten-thousandths, so white comes out as exactly 1.
  return (2126 * linear[static_cast<std::size_t>(RedOf(colour))] +
          7152 * linear[static_cast<std::size_t>(GreenOf(colour))] +
          722 * linear[static_cast<std::size_t>(BlueOf(colour))]) /
         10000;
}

WcagContrast ContrastBetween(TColor first, TColor second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // (L1 + 0.05) / (L2 + 0.05) times 20 above and below: black on white is exactly 21.
  const double ratio = (20 * std::max(a, b) + 1) / (20 * std::min(a, b) + 1);
  return {ratio, TenthsBelow(ratio), LevelOf(ratio, 4.5, 7), LevelOf(ratio, 3, 4.5)};
}

}  // namespace huepick
