// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>

#include "ClientImage.h"
#include "Geometry.h"

namespace huepick::e2e {

// What the screen shows in `area` now, read back from the root window; the
// parts of `area` past the screen's edges come back as clInvalidColour.
ClientImage CaptureRoot(Display* display, Rect area);

}  // namespace huepick::e2e
