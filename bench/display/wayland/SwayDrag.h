// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "DragFigures.h"

namespace huepick::bench {

// Sway at 3840 × 2160 (headless, pixman), refreshed 120 times a second.
inline constexpr e2e::Size kSwayOutput{3840, 2160};
inline constexpr int kSwayRefreshHz = 120;

// The program on sway, floating at its start-up size or tiled to fill the
// output, with the frame reporter loaded into it; then a drag on the hue bar
// as on X11, each move waiting for the compositor to present the new square,
// sent at a random point of the output's refresh.
// Throws if a move never shows.
DragFigures DragOnSway(const std::string& artifacts, bool tiled, int moves);

}  // namespace huepick::bench
