// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/WholeDeviceSizeKeeper.h"

#include <numeric>

#include <QResizeEvent>
#include <QWidget>
#include <QtMath>

#include "window/DisplaySystem.h"

namespace huepick {

namespace {

// wp_fractional_scale_v1 gives scales in 120ths.
constexpr int kScaleParts = 120;

int WholeSide(int side, int step, int minimum) {
  const int down = side - side % step;
  return down >= minimum ? down : (minimum + step - 1) / step * step;
}

// The size nearest `size` that spans whole device pixels at `ratio`: not
// above `size` unless that would go below `minimum`.
QSize WholeAt(QSize size, qreal ratio, QSize minimum) {
  const int parts = qRound(ratio * kScaleParts);
  if (parts <= 0) {
    return size;
  }
  const int step = kScaleParts / std::gcd(parts, kScaleParts);
  return {WholeSide(size.width(), step, minimum.width()),
          WholeSide(size.height(), step, minimum.height())};
}

}  // namespace

WholeDeviceSizeKeeper::WholeDeviceSizeKeeper(QWidget& window) : QObject(&window), m_window(window) {
  if (OnWayland()) {
    window.installEventFilter(this);
  }
}

bool WholeDeviceSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window) {
    if (event->type() == QEvent::Resize) {
      Keep(static_cast<QResizeEvent*>(event)->size());
    } else if (event->type() == QEvent::Paint) {
      // A new scale reaches the window by a paint at the latest, also where
      // the widget hears of no change of it; the size changes once the paint
      // is done.
      QMetaObject::invokeMethod(
          this, [this] { Keep(m_window.size()); }, Qt::QueuedConnection);
    }
  }
  return false;
}

void WholeDeviceSizeKeeper::Keep(QSize size) {
  if ((m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
    return;
  }
  const QSize whole = WholeAt(size, m_window.devicePixelRatioF(), m_window.minimumSize());
  // The whole size goes out before the window paints at the other one.
  if (whole != size) {
    m_window.resize(whole);
  }
}

}  // namespace huepick
