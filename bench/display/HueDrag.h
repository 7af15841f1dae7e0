// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "DragFigures.h"
#include "PickerSession.h"

namespace huepick::bench {

// Presses the left button on the hue bar and moves it there, one motion at a
// time through HueRows, waiting after each until the square's top-right pixel
// shows the model's colour for the new row. Throws if a move never shows.
DragFigures DragOnHueBar(e2e::PickerSession& session, int moves);

}  // namespace huepick::bench
