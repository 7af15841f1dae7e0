// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Geometry.h"

namespace huepick::e2e {

// A swatch's context menu, entries of one height from the top: "Copy
// #RRGGBB", "Copy rgb(R, G, B)", "Copy hsl(...)", "Copy oklch(...)", "Copy
// contrast ratio", "Pick from screen", "Swap colours", "Reset colours" and
// "Paste colour".
enum class SwatchMenuEntry {
  CopyHex,
  CopyRgb,
  CopyHsl,
  CopyOklch,
  CopyContrast,
  PickFromScreen,
  Swap,
  Reset,
  Paste,
};
inline constexpr int kSwatchMenuEntries = 9;

// The middle of `entry` in a menu that covers `menu` on the screen.
inline Point MiddleOf(SwatchMenuEntry entry, Rect menu) {
  const int row = static_cast<int>(entry);
  return {menu.left + menu.width / 2,
          menu.top + (2 * row + 1) * menu.height / (2 * kSwatchMenuEntries)};
}

}  // namespace huepick::e2e
