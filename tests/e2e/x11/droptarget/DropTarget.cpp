// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "DropTarget.h"

#include <iostream>

#include <QColor>
#include <QDropEvent>
#include <QMimeData>

namespace huepick::e2e {

// Takes whatever is dragged over the window and reports it on standard output; Qt delivers the
// moves and the drop only once the enter event has been accepted.
DropTarget::DropTarget() {
  setWindowTitle(QStringLiteral("huepick drop target"));
  setAcceptDrops(true);
}

void DropTarget::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void DropTarget::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
  // std::endl flushes, so a reader on a pipe sees each position while the drag is still going on.
  std::cout << "over" << std::endl;
}

void DropTarget::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  std::cout << "application/x-color";
  if (data->hasColor()) {
    // rgba64() keeps 16 bits a channel: an 8-bit 255 prints as 65535.
    const QRgba64 colour = qvariant_cast<QColor>(data->colorData()).rgba64();
    std::cout << ' ' << colour.red() << ' ' << colour.green() << ' ' << colour.blue() << ' '
              << colour.alpha();
  } else {
    std::cout << " none";
  }
  // "dropped" comes last and flushes, so a reader that has seen it has the whole report.
  std::cout << "\ntext/plain " << data->text().toStdString() << "\ndropped" << std::endl;
  event->acceptProposedAction();
}

}  // namespace huepick::e2e
