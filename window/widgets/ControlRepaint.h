// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QRect;
class QWidget;

namespace huepick {

// Mark a control, or an area of it in its own coordinates, for repainting
// later (UpdateControl), or repaint the control now (RepaintControl). Where
// the frame Qt draws shifts the window's content off the device pixels Qt
// counts from (DrawnFrameShift), Qt tells the compositor which device pixels
// changed from where it counts, and a control's last device row or column
// can stay unshown: there the logical pixel around the area is repainted
// with it, in the control's parent where it lies outside the control.
void UpdateControl(QWidget& control);
void UpdateControl(QWidget& control, const QRect& area);
void RepaintControl(QWidget& control);

}  // namespace huepick
