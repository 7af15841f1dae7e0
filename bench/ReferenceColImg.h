// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/TColor.h"

namespace huepick::bench {

// The colour square computed the straightforward way, every pixel on its
// own in 80-bit long double: the yardstick the real painter is measured by.
void ReferenceColImg(TColor hue, int width, int height, std::uint32_t* pixels);

}  // namespace huepick::bench
