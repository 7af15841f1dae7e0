// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "HelperProgram.h"

#include <fstream>
#include <stdexcept>

#include "Deadline.h"
#include "TopLevelWindow.h"
#include "XConnection.h"

namespace huepick::e2e {

HelperProgram::HelperProgram(XConnection& x, const std::string& artifactDir,
                             std::vector<std::string> argv, const std::string& caption,
                             const std::string& logName) {
  ChildProcess::Options options;
  options.argv = std::move(argv);
  options.environment = {{"DISPLAY", DisplayString(x.Get())},
                         {"QT_QPA_PLATFORM", "xcb"},
                         {"HOME", artifactDir + "/home"},
                         {"XDG_RUNTIME_DIR", artifactDir + "/runtime"}};
  options.logPath = artifactDir + "/" + logName;
  m_program = std::make_unique<ChildProcess>(options);
  std::optional<TopLevelWindow> window;
  Deadline(kDefaultWait).Await([&] {
    window = TopLevelWindow::Find(x, caption);
    return (window && window->IsShown()) || m_program->Poll().has_value();
  });
  if (!window || !window->IsShown()) {
    throw std::runtime_error("the window \"" + caption + "\" did not show; its program " +
                             ChildProcess::Describe(m_program->Poll()) + ", see " +
                             options.logPath);
  }
  m_window = std::make_unique<TopLevelWindow>(*window);
}

HelperProgram::~HelperProgram() = default;

Rect HelperProgram::ClientArea() const { return m_window->ClientArea(); }

std::vector<std::string> HelperProgram::Lines() const {
  std::ifstream log(m_program->LogPath());
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace huepick::e2e
