// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/MouseEventState.h"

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
