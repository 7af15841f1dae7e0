// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "DragFigures.h"

namespace huepick::bench {

// The program maximised on KDE Plasma (KWin 5.27 on its virtual back end, one
// output of 3840 × 2160 at 60 Hz, OpenGL on llvmpipe), with the frame
// reporter loaded into it and the pointer moved through KWin's fake input;
// then the drag on the hue bar as on sway, each move waiting for KWin to
// present the new square. Throws if a move never shows.
DragFigures DragOnPlasma(const std::string& artifacts, int moves);

}  // namespace huepick::bench
