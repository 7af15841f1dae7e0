// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace huepick {

// Mark a control for repainting later (UpdateControl) or repaint it now (RepaintControl).
// Where the frame Qt draws shifts the window's content off the device pixels
// Qt counts from (DrawnFrameShift), Qt tells the compositor which device
// pixels changed from where it counts, and a control's last device row or
// column can stay unshown: there the logical pixel around the control is
// repainted with it.
void UpdateControl(QWidget& control);
void RepaintControl(QWidget& control);

}  // namespace huepick
