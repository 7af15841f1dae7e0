// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace huepick::e2e {

// A window of another program that takes whatever is dropped on it and
// prints it on standard output, one line each, for the tests to read:
// "over" for every position a drag reports, then on the drop
// "application/x-color R G B A" (16 bits a channel, or "none") and
// "text/plain TEXT", then "dropped".
class DropTarget final : public QWidget {
 public:
  DropTarget();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace huepick::e2e
