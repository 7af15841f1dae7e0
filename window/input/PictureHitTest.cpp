// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/PictureHitTest.h"

#include "window/geometry/DeviceGeometry.h"

namespace huepick {

void PictureHitTest::Capture(const QWidget& window) {
  m_window = &window;
  m_pictures.clear();
  for (PictureView* picture : window.findChildren<PictureView*>(Qt::FindDirectChildrenOnly)) {
    m_pictures.push_back(picture);
  }
}

PictureView* PictureHitTest::At(QPointF devicePosition) const {
  const QPoint pixel = DevicePixelAt(devicePosition);
  // Scrolled off the client area's left edge, the square is no longer under
  // the pointer there, even though its rectangle still reaches that far.
  if (m_window == nullptr || !QRect(QPoint(0, 0), DeviceRect(*m_window).size()).contains(pixel)) {
    return nullptr;
  }
  for (PictureView* picture : m_pictures) {
    if (picture->isVisible() && DeviceRect(*picture).contains(pixel)) {
      return picture;
    }
  }
  return nullptr;
}

}  // namespace huepick
