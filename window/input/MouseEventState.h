// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include <QMouseEvent>

#include "core/TShiftState.h"

namespace huepick {

// The buttons held and the modifier keys of a mouse event; the second press
// of a double click also carries ssDouble.
[[nodiscard]] TShiftState ShiftStateOf(const QMouseEvent& event);

// The button of a press, or nothing for a button the picker has no name for.
[[nodiscard]] std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);

}  // namespace huepick
