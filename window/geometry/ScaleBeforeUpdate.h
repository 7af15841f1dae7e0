// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWindow;

namespace huepick {

// Gives a window on Wayland its new scale before the update that asks to paint
// at it. qtwayland hands Qt a new scale as a window-system event but asks for
// the update by a call queued on its platform window, and the event loop runs
// queued calls first: the update then finds the window's cached device pixel
// ratio stale, and Qt says so on stderr. So before a call queued on the
// platform window runs, the window-system events waiting are delivered; input
// keeps its turn.
class ScaleBeforeUpdate final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Watches the platform window `window` has now; watching it twice is once.
  void Follow(const QWindow& window);

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace huepick
