// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <utility>

#include <QMouseEvent>
#include <QPointer>

#include "window/widgets/PictureView.h"

namespace huepick {

// Decides which image control a mouse event reaches. A left press captures
// the pointer for the control under it until the left button is released:
// meanwhile everything goes there, wherever the pointer is. Other presses
// capture nothing, so their drags reach a control only while over it. Qt's
// own grab, which any button starts, does not decide anything here.
class MouseRouter {
 public:
  // The control shown at a point of the window, in device pixels.
  using PictureAt = std::function<PictureView*(QPointF devicePosition)>;

  explicit MouseRouter(PictureAt pictureAt) : m_pictureAt(std::move(pictureAt)) {}

  // The control that gets the event, or nullptr. Releases reach none.
  // `devicePosition` is where the event happened in the window, in device pixels.
  [[nodiscard]] PictureView* Route(const QMouseEvent& event, QPointF devicePosition);

 private:
  PictureAt m_pictureAt;
  bool m_leftCaptured = false;
  // Null while a left press that landed beside the pictures holds the pointer.
  QPointer<PictureView> m_captor;
};

}  // namespace huepick
