// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/ControlRepaint.h"

#include <QRect>
#include <QRegion>
#include <QWidget>

#include "window/geometry/DeviceGeometry.h"

namespace huepick {

namespace {

// What of the logical pixel around `area` of the control lies outside it, in
// its parent's coordinates, where the shift asks for it; painting it there
// puts the device pixels next to it on the screen too.
QRegion Surround(const QWidget& control, const QRect& area) {
  if (control.parentWidget() == nullptr || DrawnFrameShiftOf(control).isNull()) {
    return {};
  }
  return QRegion(area.adjusted(-1, -1, 1, 1).translated(control.pos())) -
         QRegion(control.geometry());
}

}  // namespace

void UpdateControl(QWidget& control) { UpdateControl(control, control.rect()); }

void UpdateControl(QWidget& control, const QRect& area) {
  control.update(area);
  if (const QRegion around = Surround(control, area); !around.isEmpty()) {
    control.parentWidget()->update(around);
  }
}

void RepaintControl(QWidget& control) {
  control.repaint();
  if (const QRegion around = Surround(control, control.rect()); !around.isEmpty()) {
    control.parentWidget()->repaint(around);
  }
}

}  // namespace huepick
