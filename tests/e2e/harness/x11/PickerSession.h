// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "Keyboard.h"
#include "Pointer.h"
#include "TopLevelWindow.h"
#include "VirtualScreen.h"
#include "WindowManager.h"
#include "XConnection.h"

namespace huepick::e2e {

// One run of the program on a desktop of its own: an X server, a window
// manager, the program, and the tests' connection for input and reading the
// screen. Everything is stopped again in reverse order when it goes.
class PickerSession {
 public:
  static constexpr const char* kCaption = "색상선택 예제";

  // `scaleFactor` is the program's QT_SCALE_FACTOR, none for an unscaled
  // desktop; the screen is VirtualScreen's unless `screen` says otherwise.
  PickerSession(const std::string& artifactDir, const WindowManager::Rules& rules,
                const std::optional<std::string>& scaleFactor = std::nullopt,
                Size screen = {VirtualScreen::kWidth, VirtualScreen::kHeight});

  [[nodiscard]] const std::string& ArtifactDir() const { return m_artifactDir; }
  [[nodiscard]] const VirtualScreen& Screen() const { return m_screen; }
  XConnection& X() { return m_x; }
  Pointer& Mouse() { return m_pointer; }
  Keyboard& Keys() { return m_keyboard; }
  ChildProcess& Program() { return *m_program; }
  [[nodiscard]] const TopLevelWindow& Window() const { return *m_window; }

 private:
  std::string m_artifactDir;
  VirtualScreen m_screen;
  XConnection m_x;
  WindowManager m_windowManager;
  Pointer m_pointer;
  Keyboard m_keyboard;
  std::unique_ptr<ChildProcess> m_program;
  std::optional<TopLevelWindow> m_window;
};

}  // namespace huepick::e2e
