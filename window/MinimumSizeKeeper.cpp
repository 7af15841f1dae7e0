// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/MinimumSizeKeeper.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QWidget>

namespace huepick {

MinimumSizeKeeper::MinimumSizeKeeper(QWidget& window) : QObject(&window), m_window(window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    window.installEventFilter(this);
  }
}

bool MinimumSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window && event->type() == QEvent::Resize &&
      (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    const QSize kept = size.expandedTo(m_window.minimumSize());
    // The larger size goes out before the window paints at the smaller one, so
    // no commit carries less than the minimum.
    if (kept != size) {
      m_window.resize(kept);
    }
  }
  return false;
}

}  // namespace huepick
