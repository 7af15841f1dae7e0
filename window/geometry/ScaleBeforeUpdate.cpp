// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/ScaleBeforeUpdate.h"

#include <QEvent>
#include <QWindow>
// Qt's platform API (QPA): no public call delivers waiting window-system
// events, nor names the object qtwayland queues its calls on.
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "window/DisplaySystem.h"

namespace huepick {

void ScaleBeforeUpdate::Follow(const QWindow& window) {
  if (!OnWayland()) {
    return;
  }
  // qtwayland's platform window is also a QObject.
  if (auto* platformWindow = dynamic_cast<QObject*>(window.handle())) {
    platformWindow->installEventFilter(this);
  }
}

bool ScaleBeforeUpdate::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::MetaCall) {
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return false;
}

}  // namespace huepick
