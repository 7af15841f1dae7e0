// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace huepick::e2e {

// The program's output without each occurrence of `line`, a line of Qt's own.
[[nodiscard]] inline std::string WithoutLine(std::string output, const std::string& line) {
  for (auto at = output.find(line); at != std::string::npos; at = output.find(line, at)) {
    output.erase(at, line.size());
  }
  return output;
}

}  // namespace huepick::e2e
