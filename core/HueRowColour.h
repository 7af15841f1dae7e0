// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

#include "core/TColor.h"

namespace huepick {

// Hue stops of the bar, from top to bottom.
extern const std::array<TColor, 7> HueColors;

// The colour of row y of a hue bar `height` rows high, for 0 <= y < height.
[[nodiscard]] TColor HueRowColour(int y, int height);

}  // namespace huepick
