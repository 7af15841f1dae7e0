// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"
#include "HelperProgram.h"

namespace huepick::e2e {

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

  [[nodiscard]] Rect ClientArea() const { return m_program.ClientArea(); }
  // How many drag positions it has answered so far.
  [[nodiscard]] int PositionsSeen() const;
  // The first drop it reported, once it has.
  [[nodiscard]] std::optional<Drop> Dropped() const;
  [[nodiscard]] const std::string& LogPath() const { return m_program.LogPath(); }

 private:
  HelperProgram m_program;
};

}  // namespace huepick::e2e
