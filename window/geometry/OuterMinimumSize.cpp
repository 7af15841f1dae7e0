// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/OuterMinimumSize.h"

#include <QScreen>
#include <QWindow>

#include "window/geometry/MinimumClientSize.h"
#include "window/geometry/VisibleFrame.h"

namespace huepick {

void OuterMinimumSize::Apply(QWidget& window) const {
  const QWindow* handle = window.windowHandle();
  if (handle != nullptr && handle->screen() != nullptr &&
      !HasNormalFrame(window.windowState(), handle->frameGeometry().size(),
                      handle->screen()->availableSize())) {
    return;
  }
  const QSize minimum =
      MinimumClientSize(m_outerMinimum, handle ? VisibleFrame(*handle) : QMargins());
  if (minimum != window.minimumSize()) {
    window.setMinimumSize(minimum);
  }
}

}  // namespace huepick
