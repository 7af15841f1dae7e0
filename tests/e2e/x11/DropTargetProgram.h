// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Geometry.h"

namespace huepick::e2e {

class TopLevelWindow;
class XConnection;

// The tests' drop target (tests/e2e/droptarget/) running on the session's
// desktop, and what it has printed so far.
class DropTargetProgram {
 public:
  static constexpr const char* kCaption = "huepick drop target";

  struct Drop {
    // application/x-color as 16-bit red, green, blue and alpha; empty when none came.
    std::vector<int> colour;
    std::string text;
  };

  // Starts it with its frame's corner at `corner` and waits for its window.
  DropTargetProgram(XConnection& x, const std::string& artifactDir, Point corner);
  DropTargetProgram(const DropTargetProgram&) = delete;
  DropTargetProgram& operator=(const DropTargetProgram&) = delete;
  ~DropTargetProgram();

  [[nodiscard]] Rect ClientArea() const;
  // How many drag positions it has answered so far.
  [[nodiscard]] int PositionsSeen() const;
  // The first drop it reported, once it has.
  [[nodiscard]] std::optional<Drop> Dropped() const;
  [[nodiscard]] const std::string& LogPath() const { return m_program->LogPath(); }

 private:
  [[nodiscard]] std::vector<std::string> Lines() const;

  std::unique_ptr<ChildProcess> m_program;
  std::unique_ptr<TopLevelWindow> m_window;
};

}  // namespace huepick::e2e
