// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/HorizontalScrolling.h"

#include <utility>

namespace huepick {

HorizontalScrolling::HorizontalScrolling(QWidget& window, std::function<void()> scrolled)
    : m_window(window),
      m_bar(new QScrollBar(Qt::Horizontal, &window)),
      m_scrolled(std::move(scrolled)) {
  m_bar->setObjectName(QStringLiteral("HorzScrollBar"));
  m_bar->setFocusPolicy(Qt::NoFocus);
  m_bar->setAccessibleName(tr("Horizontal scrolling"));
  m_bar->setAccessibleDescription(
      tr("Shown while the window is too narrow for all of its controls."));
  m_bar->hide();
  connect(m_bar, &QScrollBar::valueChanged, this, &HorizontalScrolling::Scrolled);
}

int HorizontalScrolling::Height() const { return m_shown ? m_bar->height() : 0; }

bool HorizontalScrolling::Update(int clientWidth, int scrollWidth) {
  const bool needed = clientWidth < scrollWidth;
  if (needed) {
    m_bar->setRange(0, scrollWidth - clientWidth);
    m_bar->setPageStep(clientWidth);
  }
  if (needed == m_shown) {
    Place();
    return false;
  }
  m_shown = needed;
  Place();
  m_bar->setVisible(needed);
  if (!needed) {
    m_bar->setValue(0);
  }
  return true;
}

void HorizontalScrolling::Place() {
  const int barHeight = m_bar->sizeHint().height();
  m_bar->setGeometry(0, m_window.height() - barHeight, m_window.width(), barHeight);
}

void HorizontalScrolling::Scrolled(int position) {
  m_position = position;
  m_scrolled();
}

}  // namespace huepick
