// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Geometry.h"

namespace huepick::e2e {

class TopLevelWindow;
class XConnection;

// One of the suite's own Qt programs running on the session's desktop beside
// the picker, and the lines it has printed so far.
class HelperProgram {
 public:
  // Starts `argv` and waits for its window captioned `caption`; it logs to
  // `logName` in the artifact folder.
  HelperProgram(XConnection& x, const std::string& artifactDir, std::vector<std::string> argv,
                const std::string& caption, const std::string& logName);
  HelperProgram(const HelperProgram&) = delete;
  HelperProgram& operator=(const HelperProgram&) = delete;
  ~HelperProgram();

  [[nodiscard]] Rect ClientArea() const;
  [[nodiscard]] std::vector<std::string> Lines() const;
  [[nodiscard]] const std::string& LogPath() const { return m_program->LogPath(); }

 private:
  std::unique_ptr<ChildProcess> m_program;
  std::unique_ptr<TopLevelWindow> m_window;
};

}  // namespace huepick::e2e
