// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/ControlRepaint.h"

#include <QRegion>
#include <QWidget>

#include "window/geometry/DeviceGeometry.h"

namespace huepick {

namespace {

// The logical pixel around the control in its parent, where the shift asks
// for it; painting it there puts the device pixels next to it on the screen
// too.
QRegion Surround(const QWidget& control) {
  if (control.parentWidget() == nullptr || DrawnFrameShiftOf(control).isNull()) {
    return {};
  }
  const QRect area = control.geometry();
  return QRegion(area.adjusted(-1, -1, 1, 1)) - QRegion(area);
}

}  // namespace

void UpdateControl(QWidget& control) {
  control.update();
  if (const QRegion around = Surround(control); !around.isEmpty()) {
    control.parentWidget()->update(around);
  }
}

void RepaintControl(QWidget& control) {
  control.repaint();
  if (const QRegion around = Surround(control); !around.isEmpty()) {
    control.parentWidget()->repaint(around);
  }
}

}  // namespace huepick
