// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "core/TColor.h"

namespace huepick {

// How a contrast ratio fares against WCAG 2's success criteria 1.4.3 and 1.4.6.
enum class WcagLevel { Fails, AA, AAA };

// The WCAG 2 contrast between two sRGB colours, from their relative luminance.
struct WcagContrast {
  // (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21.
  double ratio = 1;
  // The ratio rounded down to tenths, so a ratio shown as passing passes:
  // every threshold is a whole number of tenths.
  int tenths = 10;
  WcagLevel normalText = WcagLevel::Fails;
  WcagLevel largeText = WcagLevel::Fails;
};

// Relative luminance, 0 for black to 1 for white. The top byte is ignored.
[[nodiscard]] double RelativeLuminance(TColor colour);

[[nodiscard]] WcagContrast ContrastBetween(TColor first, TColor second);

}  // namespace huepick
