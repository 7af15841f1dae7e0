// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "core/TColor.h"

namespace huepick {

// The texts a colour is copied out as, in CSS's syntax. Each reads back
// through ReadCssColour as the same colour; hsl() and oklch() with as few
// decimals as still do.
// "#RRGGBB", upper case.
[[nodiscard]] std::string HexCssText(TColor colour);
// "rgb(R, G, B)".
[[nodiscard]] std::string RgbCssText(TColor colour);
// Such as "hsl(210 55% 51%)".
[[nodiscard]] std::string HslCssText(TColor colour);
// Such as "oklch(58.2% 0.124 253.1)".
[[nodiscard]] std::string OklchCssText(TColor colour);

}  // namespace huepick
