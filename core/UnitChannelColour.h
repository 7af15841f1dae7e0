// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "core/TColor.h"

namespace huepick {

// A colour given as three channels from 0 to 1, as the desktop portal
// answers a pick, each rounded to the nearest 8-bit value so that v / 255
// comes back as v. Nothing for a channel that is not a finite number from 0
// to 1.
[[nodiscard]] std::optional<TColor> UnitChannelColour(double red, double green, double blue);

}  // namespace huepick
