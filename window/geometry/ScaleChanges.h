// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QObject>
#include <QScreen>
#include <QSize>
#include <QWindow>

namespace Ui {
class MainWindow;
}

namespace huepick {

// Whether the pictures would now be painted at other device sizes than the
// last resize handling painted them at, and when to ask: the window moved to
// another screen, or its screen's logical dots per inch changed.
class ScaleChanges final : public QObject {
  Q_OBJECT

 public:
  // The pictures are read from `form` when used, so it may still be loading.
  // `mayHaveChanged` runs after each change of screen or scale.
  ScaleChanges(const Ui::MainWindow& form, std::function<void()> mayHaveChanged);

  // Follows the screen `window` is on from now on; following it twice is once.
  void Follow(QWindow& window);

  // Takes the pictures' device sizes as painted.
  void Painted();
  [[nodiscard]] bool DeviceSizesChanged() const;

 private:
  void ScreenChanged(QScreen* screen);

  const Ui::MainWindow& m_form;
  std::function<void()> m_mayHaveChanged;
  QMetaObject::Connection m_screenScale;
  QSize m_paintedHueImg;
  QSize m_paintedColImg;
};

}  // namespace huepick
