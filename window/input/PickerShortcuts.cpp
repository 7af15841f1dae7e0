// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/PickerShortcuts.h"

#include <functional>

#include "window/input/KeyboardPoint.h"
#include "window/input/WindowShortcut.h"

namespace huepick {

namespace {

void AddShortcut(QWidget& window, const QKeySequence& keys, const std::function<void()>& action) {
  AddWindowShortcut(window, keys, window, action);
}

}  // namespace

void AddPickerShortcuts(QWidget& window, KeyboardPoint& point) {
  for (const bool large : {false, true}) {
    const Qt::KeyboardModifiers shift = large ? Qt::ShiftModifier : Qt::NoModifier;
    AddShortcut(window, QKeyCombination(shift, Qt::Key_PageDown),
                [&point, large] { point.StepHue(1, large); });
    AddShortcut(window, QKeyCombination(shift, Qt::Key_PageUp),
                [&point, large] { point.StepHue(-1, large); });
    AddShortcut(window, QKeyCombination(shift, Qt::Key_Left),
                [&point, large] { point.StepPoint(-1, 0, large); });
    AddShortcut(window, QKeyCombination(shift, Qt::Key_Right),
                [&point, large] { point.StepPoint(1, 0, large); });
    AddShortcut(window, QKeyCombination(shift, Qt::Key_Up),
                [&point, large] { point.StepPoint(0, -1, large); });
    AddShortcut(window, QKeyCombination(shift, Qt::Key_Down),
                [&point, large] { point.StepPoint(0, 1, large); });
    const TMouseButton button = large ? mbRight : mbLeft;
    // Keypad Enter matches Qt::Key_Enter with or without the keypad modifier.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      AddShortcut(window, QKeyCombination(shift, key), [&point, button] { point.Pick(button); });
    }
  }
  AddShortcut(window, QKeySequence(Qt::Key_Escape), [&point] { point.HideMarker(); });
}

}  // namespace huepick
