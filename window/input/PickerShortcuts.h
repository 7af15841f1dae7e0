// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace huepick {

class KeyboardPoint;

// The picker's keys on `window`, like its copy keys: no control takes the
// focus, so they belong to the window as a whole.
// - Page Down / Page Up: the hue one row down or up; with Shift a tenth of the bar.
// - The arrows: the point one device pixel; with Shift a tenth of the square.
// - Enter, keypad Enter or Space: the foreground colour from the point; with
//   Shift the background colour.
// - Escape: hides the point's marker.
void AddPickerShortcuts(QWidget& window, KeyboardPoint& point);

}  // namespace huepick
