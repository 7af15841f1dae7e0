// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace huepick {

class SwatchPanel;

// Ctrl+C copies the foreground colour as "#RRGGBB", Ctrl+Shift+C the
// background colour, anywhere in `window`: no control takes the focus, so
// the keys belong to the window as a whole.
void AddCopyShortcuts(QWidget& window, const SwatchPanel& foreground,
                      const SwatchPanel& background);

}  // namespace huepick
