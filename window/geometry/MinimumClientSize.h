// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QSize>
#include <Qt>

namespace huepick {

// The smallest client area that keeps the outer window, frame included, at
// least `outerMinimum` in each direction.
[[nodiscard]] QSize MinimumClientSize(QSize outerMinimum, QMargins frame);

// Whether the frame a window has now is the one of its normal state. A window
// whose frame is as large as its screen's free area is maximised or full
// screen even while the window manager's word of that state, and the
// window's new place, are still on their way (the new frame can arrive
// first); that frame is not the one it gets back when restored.
[[nodiscard]] bool HasNormalFrame(Qt::WindowStates states, QSize frame, QSize screenAvailable);

}  // namespace huepick
