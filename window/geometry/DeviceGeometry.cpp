// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/DeviceGeometry.h"

#include <cmath>

namespace huepick {

namespace {

// Halves round up, as Qt's painter rounds them, left of the window too.
int DeviceEdge(int logicalEdge, qreal ratio) {
  return static_cast<int>(std::floor(logicalEdge * ratio + 0.5));
}

}  // namespace

QRect DeviceRect(const QWidget& control) {
  const qreal ratio = control.devicePixelRatioF();
  const QPoint origin = control.mapTo(control.window(), QPoint(0, 0));
  const int left = DeviceEdge(origin.x(), ratio);
  const int top = DeviceEdge(origin.y(), ratio);
  return {QPoint(left, top), QPoint(DeviceEdge(origin.x() + control.width(), ratio) - 1,
                                    DeviceEdge(origin.y() + control.height(), ratio) - 1)};
}

QPoint DevicePixelAt(QPointF devicePosition) {
  return {static_cast<int>(std::floor(devicePosition.x())),
          static_cast<int>(std::floor(devicePosition.y()))};
}

}  // namespace huepick
