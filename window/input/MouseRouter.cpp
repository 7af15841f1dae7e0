// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/MouseRouter.h"

namespace huepick {

PictureView* MouseRouter::Route(const QMouseEvent& event, QPointF devicePosition) {
  // A release that never arrived, say because a modal report took it, ends
  // the capture as well.
  if (!event.buttons().testFlag(Qt::LeftButton)) {
    m_leftCaptured = false;
    m_captor = nullptr;
  }
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      PictureView* target = m_leftCaptured ? m_captor.data() : m_pictureAt(devicePosition);
      if (event.button() == Qt::LeftButton) {
        m_leftCaptured = true;
        m_captor = target;
      }
      return target;
    }
    case QEvent::MouseMove:
      return m_leftCaptured ? m_captor.data() : m_pictureAt(devicePosition);
    default:
      return nullptr;
  }
}

}  // namespace huepick
