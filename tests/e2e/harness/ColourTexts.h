// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <string>

#include "core/TColor.h"

namespace huepick::e2e {

// The texts the swatches hand out for a colour: "#RRGGBB" and "rgb(R, G, B)".
inline std::string HexText(TColor c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

inline std::string RgbText(TColor c) {
  return "rgb(" + std::to_string(RedOf(c)) + ", " + std::to_string(GreenOf(c)) + ", " +
         std::to_string(BlueOf(c)) + ")";
}

}  // namespace huepick::e2e
