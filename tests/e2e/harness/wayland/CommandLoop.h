// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

namespace huepick::wayland {

// The helper's side of a CommandChannel: descriptor 3.
inline constexpr int kCommandFd = 3;

// Writes one line to the tests; false if it did not go.
inline bool Reply(const std::string& text) {
  const std::string line = text + "\n";
  return write(kCommandFd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

// Answers each command line with `answer(line)` until the tests close the
// channel (true), or until an answer is std::nullopt or cannot be sent (false).
template <typename Answer>
bool ServeCommands(Answer answer) {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(kCommandFd, buffer, sizeof buffer);
    if (got <= 0) {
      return true;
    }
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      const std::optional<std::string> answered = answer(line);
      if (!answered || !Reply(*answered)) {
        return false;
      }
    }
  }
}

}  // namespace huepick::wayland
