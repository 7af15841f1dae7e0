// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/MouseEventState.h"

#include <array>
#include <utility>

namespace huepick {

TShiftState ShiftStateOf(const QMouseEvent& event) {
  constexpr std::array<std::pair<Qt::KeyboardModifier, TShiftStateElement>, 3> kModifiers{
      {{Qt::ShiftModifier, ssShift}, {Qt::AltModifier, ssAlt}, {Qt::ControlModifier, ssCtrl}}};
  constexpr std::array<std::pair<Qt::MouseButton, TShiftStateElement>, 3> kButtons{
      {{Qt::LeftButton, ssLeft}, {Qt::RightButton, ssRight}, {Qt::MiddleButton, ssMiddle}}};
  TShiftState shift;
  for (const auto& [modifier, element] : kModifiers) {
    if (event.modifiers().testFlag(modifier)) {
      shift.Include(element);
    }
  }
  for (const auto& [button, element] : kButtons) {
    if (event.buttons().testFlag(button)) {
      shift.Include(element);
    }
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
