// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "DragFigures.h"

namespace huepick::bench {

// The program maximised on GNOME (gnome-shell 43 headless, one virtual
// monitor of 3840 × 2160 at mutter's 60 Hz), with the frame reporter loaded
// into it and the pointer moved through mutter's remote desktop; then the
// drag on the hue bar as on sway, each move waiting for the shell to present
// the new square. Throws if a move never shows.
DragFigures DragOnGnome(const std::string& artifacts, int moves);

}  // namespace huepick::bench
