// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>

#include "Geometry.h"
#include "core/TColor.h"

namespace huepick::e2e {

// Writes pixels, row by row, as a binary PPM that any image viewer opens;
// false if the file could not be written.
bool WritePpm(const std::string& path, Size size, std::span<const TColor> pixels);

}  // namespace huepick::e2e
