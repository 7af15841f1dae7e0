// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

namespace huepick {

// `value` to the nearest whole number, halves up, as Qt's painter rounds them, left of the
// window too.
[[nodiscard]] int RoundHalfUp(qreal value);

// The device pixels a control covers in its window's backing store: each of
// its edges, in window coordinates, scaled by the device pixel ratio and
// rounded. Qt fills and clips a widget on the same rounded edges, so
// neighbouring rows and columns neither overlap nor leave a gap, and the
// size can differ by one pixel with where the control sits at a fractional
// ratio. At a ratio of 1 it is the control's geometry in the window.
[[nodiscard]] QRect DeviceRect(const QWidget& control);

// How far past the frame's margins times `ratio` the content of a window lies
// in a buffer that holds the frame as well, as Qt's Wayland windows hold the
// frame Qt draws: Qt puts the content at the margins times the ratio rounded,
// halves up, but counts positions in the window from the margins unrounded.
// With a margin of 11 at 1.5 the content starts at device pixel 17, not 16.5.
[[nodiscard]] QPointF DrawnFrameShift(const QMargins& frame, qreal ratio);

// DrawnFrameShift for `widget`'s window on Wayland, where the frame Qt draws
// shares the window's buffer; none elsewhere.
[[nodiscard]] QPointF DrawnFrameShiftOf(const QWidget& widget);

// A position in a window's logical pixels, as the platform gave it, in the
// device pixels of the window's content at `ratio`, where the buffer holds
// `drawnFrame` before the content.
[[nodiscard]] QPointF DevicePosition(QPointF windowPosition, qreal ratio,
                                     const QMargins& drawnFrame);

// Where `event`, as `receiver` got it, happened in the receiver's window, in
// the device pixels of the window's backing store.
[[nodiscard]] QPointF DevicePositionOf(const QWidget& receiver, const QMouseEvent& event);

// The device pixel that holds `devicePosition`, a point in device pixels.
[[nodiscard]] QPoint DevicePixelAt(QPointF devicePosition);

}  // namespace huepick
