// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>

class QWindow;

namespace huepick {

// The part of a window's frame that the window manager counts as the window:
// its title bar and border. From Qt 6.8 on, the Adwaita decorations Qt draws on
// GNOME put their shadows into QWindow::frameMargins too, although they lie
// outside the window the compositor places and sizes (the xdg-shell window
// geometry), and Qt offers no public way to ask for them.
[[nodiscard]] QMargins VisibleFrame(const QWindow& window);

// `frame` without shadows `shadowWidth` wide on each side, where a frame has
// room for them; the title bar and border stay.
[[nodiscard]] QMargins WithoutShadows(QMargins frame, int shadowWidth);

}  // namespace huepick
