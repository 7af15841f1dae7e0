// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

#include "core/TShiftState.h"

namespace huepick {

// The buttons held and the modifier keys of a mouse event; the second press
// of a double click also carries ssDouble.
[[nodiscard]] TShiftState ShiftStateOf(const QMouseEvent& event);

// Where `event`, as `receiver` got it, happened in the receiver's window, in
// the device pixels of the window's backing store.
[[nodiscard]] QPointF DevicePositionOf(const QWidget& receiver, const QMouseEvent& event);

// The button of a press, or nothing for a button the picker has no name for.
[[nodiscard]] std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);

}  // namespace huepick
