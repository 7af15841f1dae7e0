#pragma once

#include <QMargins>
#include <QSize>

namespace huepick {

// The smallest client area that keeps the outer window, frame included, at
// least `outerMinimum` in each direction.
[[nodiscard]] QSize MinimumClientSize(QSize outerMinimum, QMargins frame);

}  // namespace huepick
