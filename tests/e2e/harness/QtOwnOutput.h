// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace huepick::e2e {

// What Qt 6.8 says when it paints once at the scale it had before the
// compositor's preferred one arrived; it then paints again at the new one.
inline constexpr const char* kStaleRatioLine =
    "The cached device pixel ratio value was stale on window update.  Please file a QTBUG which "
    "explains how to reproduce.\n";

// The program's output without each occurrence of `line`, a line of Qt's own.
[[nodiscard]] inline std::string WithoutLine(std::string output, const std::string& line) {
  for (auto at = output.find(line); at != std::string::npos; at = output.find(line, at)) {
    output.erase(at, line.size());
  }
  return output;
}

}  // namespace huepick::e2e
