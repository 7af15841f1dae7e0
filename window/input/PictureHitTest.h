// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include <QPointF>
#include <QWidget>

#include "window/widgets/PictureView.h"

namespace huepick {

// Which image control a point of the window shows: what the screen shows
// there decides, so a device pixel belongs to the control that painted it,
// at any scale.
class PictureHitTest {
 public:
  // Takes the window's image controls.
  void Capture(const QWidget& window);

  // The control shown at `devicePosition`, a point of the window in device
  // pixels, or nullptr.
  [[nodiscard]] PictureView* At(QPointF devicePosition) const;

 private:
  const QWidget* m_window = nullptr;
  std::vector<PictureView*> m_pictures;
};

}  // namespace huepick
