// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/ScaleChanges.h"

#include <utility>

#include "ui_MainWindow.h"
#include "window/geometry/DeviceGeometry.h"

namespace huepick {

ScaleChanges::ScaleChanges(const Ui::MainWindow& form, std::function<void()> mayHaveChanged)
    : m_form(form), m_mayHaveChanged(std::move(mayHaveChanged)) {}

void ScaleChanges::Follow(QWindow& window) {
  connect(&window, &QWindow::screenChanged, this, &ScaleChanges::ScreenChanged,
          Qt::UniqueConnection);
  ScreenChanged(window.screen());
}

void ScaleChanges::ScreenChanged(QScreen* screen) {
  disconnect(m_screenScale);
  if (screen != nullptr) {
    // The scale follows the screen's logical dots per inch.
    m_screenScale =
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { m_mayHaveChanged(); });
  }
  m_mayHaveChanged();
}

void ScaleChanges::Painted() {
  m_paintedHueImg = DeviceRect(*m_form.HueImg).size();
  m_paintedColImg = DeviceRect(*m_form.ColImg).size();
}

bool ScaleChanges::DeviceSizesChanged() const {
  return DeviceRect(*m_form.HueImg).size() != m_paintedHueImg ||
         DeviceRect(*m_form.ColImg).size() != m_paintedColImg;
}

}  // namespace huepick
