// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "DropTargetProgram.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Deadline.h"
#include "TopLevelWindow.h"
#include "XConnection.h"

namespace huepick::e2e {

// Launches a separate drop target program on the test's X display and learns what it received from
// the log that its output goes to. The constructor returns only once the program's window is shown
// and throws otherwise, so the queries can rely on both members. Each log query reads the whole
// file again and caches nothing, which lets a test poll it until a line turns up.
DropTargetProgram::DropTargetProgram(XConnection& x, const std::string& artifactDir, Point corner) {
  ChildProcess::Options options;
  options.argv = {HUEPICK_E2E_DROP_TARGET, std::to_string(corner.x), std::to_string(corner.y)};
  options.environment = {{"DISPLAY", DisplayString(x.Get())},
                         {"QT_QPA_PLATFORM", "xcb"},
                         {"HOME", artifactDir + "/home"},
                         {"XDG_RUNTIME_DIR", artifactDir + "/runtime"}};
  options.logPath = artifactDir + "/drop-target.log";
  m_program = std::make_unique<ChildProcess>(options);
  std::optional<TopLevelWindow> window;
  // The wait also ends when the program exits, so a failed start is reported at once instead of
  // after the full timeout.
  Deadline(kDefaultWait).Await([&] {
    window = TopLevelWindow::Find(x, kCaption);
    return (window && window->IsShown()) || m_program->Poll().has_value();
  });
  if (!window || !window->IsShown()) {
    throw std::runtime_error(std::string("the drop target's window did not show; it ") +
                             ChildProcess::Describe(m_program->Poll()) + ", see " +
                             options.logPath);
  }
  m_window = std::make_unique<TopLevelWindow>(*window);
}

// Defined here because the header only forward-declares TopLevelWindow, and unique_ptr needs the
// complete type to delete it.
DropTargetProgram::~DropTargetProgram() = default;

Rect DropTargetProgram::ClientArea() const { return m_window->ClientArea(); }

std::vector<std::string> DropTargetProgram::Lines() const {
  std::ifstream log(m_program->LogPath());
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    lines.push_back(line);
  }
  return lines;
}

int DropTargetProgram::PositionsSeen() const {
  const std::vector<std::string> lines = Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), "over"));
}

std::optional<DropTargetProgram::Drop> DropTargetProgram::Dropped() const {
  const std::vector<std::string> lines = Lines();
  // Values count only once "dropped" has been logged, so a drop still being written reads as none.
  // Stopping at the first such line leaves later drops out.
  const auto done = std::find(lines.begin(), lines.end(), "dropped");
  if (done == lines.end()) {
    return std::nullopt;
  }
  Drop drop;
  const std::string colourKey = "application/x-color ";
  const std::string textKey = "text/plain ";
  for (auto line = lines.begin(); line != done; ++line) {
    if (line->rfind(colourKey, 0) == 0) {
      std::istringstream values(line->substr(colourKey.size()));
      // Extraction stops at the end of the text or the first non-number: "65535 0 0 65535" gives
      // four entries.
      for (int value = 0; values >> value;) {
        drop.colour.push_back(value);
      }
    } else if (line->rfind(textKey, 0) == 0) {
      drop.text = line->substr(textKey.size());
    }
  }
  return drop;
}

}  // namespace huepick::e2e
