// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>

#include "ShownWindow.h"
#include "window/Application.h"

namespace huepick::testing {

// Colours whose texts differ in every digit, so a swapped channel shows.
inline constexpr TColor kForeground = MakeColour(0x12, 0x34, 0x56);
inline constexpr TColor kBackground = MakeColour(0xFA, 0x80, 0x07);

inline void UseLanguage(QLocale::Language language) {
  static_cast<Application*>(qApp)->UseLanguageOf(QLocale(language));
}

// The window of a swatch test: shown and active, its swatches holding
// kForeground and kBackground, the clipboard empty. Once a test is over,
// its language goes back to English and an open menu closes.
class SwatchTestWindow {
 public:
  // In the language in use: entries made with the window keep it.
  [[nodiscard]] bool Start() {
    m_shown.reset();
    m_shown = std::make_unique<ShownWindow>();
    if (!m_shown->Show() || !QTest::qWaitForWindowActive(m_shown->window.get())) {
      return false;
    }
    m_shown->FGColorPanel().SetColour(kForeground);
    m_shown->BGColorPanel().SetColour(kBackground);
    QGuiApplication::clipboard()->clear();
    return true;
  }

  void Stop() {
    UseLanguage(QLocale::English);
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
    m_shown.reset();
  }

  [[nodiscard]] ShownWindow& Shown() const { return *m_shown; }

 private:
  std::unique_ptr<ShownWindow> m_shown;
};

}  // namespace huepick::testing
