// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/SwatchExchange.h"

#include "window/input/WindowShortcut.h"
#include "window/widgets/SwatchEntry.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

SwatchExchange::SwatchExchange(QWidget& window, PickerPlatform& platform, SwatchPanel& foreground,
                               SwatchPanel& background)
    : QObject(&window),
      m_platform(platform),
      m_foreground(foreground),
      m_background(background),
      m_storedForeground(foreground.Colour()),
      m_storedBackground(background.Colour()) {
  const QKeySequence swapKeys(Qt::Key_X);
  const QKeySequence resetKeys(Qt::Key_D);
  AddWindowShortcut(window, swapKeys, *this, [this] { Swap(); });
  AddWindowShortcut(window, resetKeys, *this, [this] { Reset(); });
  for (SwatchPanel* swatch : {&foreground, &background}) {
    AddSwatchEntry(*swatch, tr("Swap colours"), swapKeys, *this, [this] { Swap(); });
    AddSwatchEntry(*swatch, tr("Reset colours"), resetKeys, *this, [this] { Reset(); });
  }
}

void SwatchExchange::Swap() {
  const TColor foreground = m_foreground.Colour();
  const TColor background = m_background.Colour();
  m_platform.SetFGColorPanelColor(background);
  m_platform.SetBGColorPanelColor(foreground);
}

void SwatchExchange::Reset() {
  m_platform.SetFGColorPanelColor(m_storedForeground);
  m_platform.SetBGColorPanelColor(m_storedBackground);
}

}  // namespace huepick
