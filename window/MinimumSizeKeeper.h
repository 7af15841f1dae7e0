// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace huepick {

// Keeps a top-level window in its normal state at least at its minimum size on
// Wayland, whatever size a configure suggests. xdg-shell leaves the size of a
// floating window to the program, and sway suggests sizes below the minimum the
// window announced; Qt from 6.7 on takes such a size as it comes, where earlier
// versions kept to the minimum. A maximised or full-screen window takes the size
// it is given, as the protocol asks. On X11 the window manager holds the size.
class MinimumSizeKeeper final : public QObject {
 public:
  explicit MinimumSizeKeeper(QWidget& window);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& m_window;
};

}  // namespace huepick
