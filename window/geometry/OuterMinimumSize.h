// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QWidget>

namespace huepick {

// Keeps a window, frame included, at least as large as its outer minimum: the
// frame the window manager draws on X11, the one Qt draws itself on a Wayland
// compositor that leaves it to the program, and none where the compositor
// draws its own, since a Wayland program does not learn that one.
class OuterMinimumSize {
 public:
  OuterMinimumSize() = default;
  explicit OuterMinimumSize(QSize outerMinimum) : m_outerMinimum(outerMinimum) {}

  // Sets the window's client minimum for the frame it has now. A maximised or
  // full-screen window has lost its frame and keeps the minimum it had, which
  // is for the frame it gets back when restored.
  void Apply(QWidget& window) const;

 private:
  QSize m_outerMinimum;
};

}  // namespace huepick
