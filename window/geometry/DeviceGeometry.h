// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

namespace huepick {

// The device pixels a control covers in its window's backing store: each of
// its edges, in window coordinates, scaled by the device pixel ratio and
// rounded. Qt fills and clips a widget on the same rounded edges, so
// neighbouring rows and columns neither overlap nor leave a gap, and the
// size can differ by one pixel with where the control sits at a fractional
// ratio. At a ratio of 1 it is the control's geometry in the window.
[[nodiscard]] QRect DeviceRect(const QWidget& control);

// The device pixel that holds `devicePosition`, a point in device pixels.
[[nodiscard]] QPoint DevicePixelAt(QPointF devicePosition);

}  // namespace huepick
