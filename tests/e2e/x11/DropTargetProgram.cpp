// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "DropTargetProgram.h"

#include <algorithm>
#include <sstream>

namespace huepick::e2e {

DropTargetProgram::DropTargetProgram(XConnection& x, const std::string& artifactDir, Point corner)
    : m_program(x, artifactDir,
                {HUEPICK_E2E_DROP_TARGET, std::to_string(corner.x), std::to_string(corner.y)},
                kCaption, "drop-target.log") {}

int DropTargetProgram::PositionsSeen() const {
  const std::vector<std::string> lines = m_program.Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), "over"));
}

std::optional<DropTargetProgram::Drop> DropTargetProgram::Dropped() const {
  const std::vector<std::string> lines = m_program.Lines();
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
