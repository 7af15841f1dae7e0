// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QObject>
#include <QScrollBar>
#include <QWidget>

namespace huepick {

// The window's horizontal scroll bar: shown along the bottom while the client
// area is narrower than its controls reach, taking its height from the client
// area. Hidden, it scrolls back to 0.
class HorizontalScrolling final : public QObject {
  Q_OBJECT

 public:
  // `scrolled` runs at every new position.
  HorizontalScrolling(QWidget& window, std::function<void()> scrolled);

  // How far the controls are scrolled to the left, in pixels.
  [[nodiscard]] int Position() const { return m_position; }
  // What the bar takes from the client area's height: 0 while hidden.
  [[nodiscard]] int Height() const;

  // Shows, hides and places the bar for a client area `clientWidth` wide whose
  // controls reach `scrollWidth`; true when the bar came or went.
  bool Update(int clientWidth, int scrollWidth);

 private:
  void Place();
  void Scrolled(int position);

  QWidget& m_window;
  QScrollBar* m_bar;
  std::function<void()> m_scrolled;
  bool m_shown = false;
  int m_position = 0;
};

}  // namespace huepick
