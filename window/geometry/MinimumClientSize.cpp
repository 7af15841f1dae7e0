// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/MinimumClientSize.h"

#include <algorithm>

namespace huepick {

QSize MinimumClientSize(QSize outerMinimum, QMargins frame) {
  return {std::max(outerMinimum.width() - frame.left() - frame.right(), 0),
          std::max(outerMinimum.height() - frame.top() - frame.bottom(), 0)};
}

bool HasNormalFrame(Qt::WindowStates states, QSize frame, QSize screenAvailable) {
  if ((states & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
    return false;
  }
  return frame.width() < screenAvailable.width() || frame.height() < screenAvailable.height();
}

}  // namespace huepick
