#pragma once

#include <QMargins>
#include <QSize>
#include <QWindow>

namespace huepick {

// The smallest client area that keeps the outer window, frame included, at
// least `outerMinimum` in each direction.
[[nodiscard]] QSize MinimumClientSize(QSize outerMinimum, QMargins frame);

// The part of the window's frame that lies outside the size its minimum
// holds for. On X11 the window manager puts its frame around the client
// window that the minimum constrains. On Wayland the compositor constrains
// the window geometry, which holds the frame Qt draws itself (client-side
// decorations), and Qt asks for the client minimum unchanged; a frame the
// compositor draws is its own, unknown to the program and outside anyway.
[[nodiscard]] QMargins FrameOutsideMinimum(const QWindow* window);

}  // namespace huepick
