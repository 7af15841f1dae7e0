// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/MouseEventState.h"

#include <cmath>

namespace huepick {

TShiftState ShiftStateOf(const QMouseEvent& event) {
  TShiftState shift;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers.testFlag(Qt::ShiftModifier)) {
    shift.Include(ssShift);
  }
  if (modifiers.testFlag(Qt::AltModifier)) {
    shift.Include(ssAlt);
  }
  if (modifiers.testFlag(Qt::ControlModifier)) {
    shift.Include(ssCtrl);
  }
  const Qt::MouseButtons buttons = event.buttons();
  if (buttons.testFlag(Qt::LeftButton)) {
    shift.Include(ssLeft);
  }
  if (buttons.testFlag(Qt::RightButton)) {
    shift.Include(ssRight);
  }
  if (buttons.testFlag(Qt::MiddleButton)) {
    shift.Include(ssMiddle);
  }
  if (event.type() == QEvent::MouseButtonDblClick) {
    shift.Include(ssDouble);
  }
  return shift;
}

QPointF DevicePositionOf(const QWidget& receiver, const QMouseEvent& event) {
  const QWidget& window = *receiver.window();
  // Qt rounds the receiver's own position to whole logical pixels, which
  // loses the device pixel above a scale of 1. The position in the window
  // keeps what the platform gave, divided by the scale. An event made up by
  // hand may carry the receiver's position there, so it counts only where
  // the two agree to within that rounding.
  const QPointF mapped = receiver.mapTo(&window, event.position());
  const QPointF scene = event.scenePosition();
  const bool agree =
      std::abs(scene.x() - mapped.x()) <= 1.0 && std::abs(scene.y() - mapped.y()) <= 1.0;
  const QPointF device = (agree ? scene : mapped) * window.devicePixelRatioF();
  // Platforms place the pointer on a grid of 1/256 pixel (X11 on whole
  // ones); multiplying the scale back can land a hair beside it.
  constexpr double kGrid = 256.0;
  return {std::round(device.x() * kGrid) / kGrid, std::round(device.y() * kGrid) / kGrid};
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

}  // namespace huepick
