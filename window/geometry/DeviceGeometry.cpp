// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/DeviceGeometry.h"

#include <cmath>

#include <QWindow>

#include "window/DisplaySystem.h"

namespace huepick {

int RoundHalfUp(qreal value) { return static_cast<int>(std::floor(value + 0.5)); }

namespace {

int DeviceEdge(int logicalEdge, qreal ratio) { return RoundHalfUp(logicalEdge * ratio); }

}  // namespace

QRect DeviceRect(const QWidget& control) {
  const qreal ratio = control.devicePixelRatioF();
  const QPoint origin = control.mapTo(control.window(), QPoint(0, 0));
  const int left = DeviceEdge(origin.x(), ratio);
  const int top = DeviceEdge(origin.y(), ratio);
  return {QPoint(left, top), QPoint(DeviceEdge(origin.x() + control.width(), ratio) - 1,
                                    DeviceEdge(origin.y() + control.height(), ratio) - 1)};
}

QPointF DrawnFrameShift(const QMargins& frame, qreal ratio) {
  return {RoundHalfUp(frame.left() * ratio) - frame.left() * ratio,
          RoundHalfUp(frame.top() * ratio) - frame.top() * ratio};
}

namespace {

// The frame Qt draws into the window's buffer: on Wayland its own frame, the
// window's frame margins; on X11 the window manager's frame, which lies
// outside the buffer.
QMargins DrawnFrameOf(const QWidget& widget) {
  const QWindow* handle = widget.window()->windowHandle();
  return OnWayland() && handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

QPointF DrawnFrameShiftOf(const QWidget& widget) {
  return DrawnFrameShift(DrawnFrameOf(widget), widget.devicePixelRatioF());
}

QPointF DevicePosition(QPointF windowPosition, qreal ratio, const QMargins& drawnFrame) {
  const QPointF device = windowPosition * ratio - DrawnFrameShift(drawnFrame, ratio);
  // Platforms place the pointer on a grid of 1/256 pixel (X11 on whole
  // ones); multiplying the scale back can land a hair beside it.
  constexpr double kGrid = 256.0;
  return {std::round(device.x() * kGrid) / kGrid, std::round(device.y() * kGrid) / kGrid};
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
  return DevicePosition(agree ? scene : mapped, window.devicePixelRatioF(), DrawnFrameOf(window));
}

QPoint DevicePixelAt(QPointF devicePosition) {
  return {static_cast<int>(std::floor(devicePosition.x())),
          static_cast<int>(std::floor(devicePosition.y()))};
}

}  // namespace huepick
