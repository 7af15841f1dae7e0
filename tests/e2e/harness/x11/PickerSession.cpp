// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PickerSession.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "Deadline.h"

namespace huepick::e2e {

PickerSession::PickerSession(const std::string& artifactDir, const WindowManager::Rules& rules,
                             const std::optional<std::string>& scaleFactor, Size screen)
    : m_artifactDir(artifactDir),
      m_screen(artifactDir, screen),
      m_x(m_screen.DisplayName()),
      m_windowManager(m_x, m_screen.DisplayName(), artifactDir, rules),
      m_pointer(m_x),
      m_keyboard(m_x) {
  const std::string home = artifactDir + "/home";
  const std::string runtime = artifactDir + "/runtime";
  std::filesystem::create_directories(runtime);
  chmod(runtime.c_str(), 0700);

  ChildProcess::Options options;
  options.argv = {HUEPICK_EXECUTABLE};
  // A desktop of the tests' own, scaled only as the test asks.
  options.environment = {{"DISPLAY", m_screen.DisplayName()},
                         {"QT_QPA_PLATFORM", "xcb"},
                         {"HOME", home},
                         {"XDG_RUNTIME_DIR", runtime},
                         {"XDG_CONFIG_HOME", home + "/config"},
                         {"QT_SCALE_FACTOR", scaleFactor},
                         {"QT_SCREEN_SCALE_FACTORS", std::nullopt},
                         {"QT_ENABLE_HIGHDPI_SCALING", std::nullopt},
                         {"QT_FONT_DPI", std::nullopt}};
  options.logPath = artifactDir + "/huepick.log";
  m_program = std::make_unique<ChildProcess>(options);

  Deadline(kDefaultWait).Await([&] {
    m_window = TopLevelWindow::Find(m_x, kCaption);
    return m_window.has_value() || m_program->Poll().has_value();
  });
  if (!m_window) {
    throw std::runtime_error(
        std::string("no window captioned \"") + kCaption + "\" appeared; the program " +
        ChildProcess::Describe(m_program->Poll()) + ", see " + options.logPath);
  }
}

}  // namespace huepick::e2e
