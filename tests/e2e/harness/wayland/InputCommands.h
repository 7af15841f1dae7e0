// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace huepick::wayland {

// How the tests' input clients take their commands: one a line on
// descriptor 3, each answered there with "ok" once the compositor has
// handled it.
inline constexpr int kCommandFd = 3;

inline bool Reply(const char* text) {
  const std::size_t length = std::strlen(text);
  return write(kCommandFd, text, length) == static_cast<ssize_t>(length);
}

// Says "ready", then applies each command with `apply` (false for one it does
// not know) until the descriptor closes; the exit status for main().
template <typename Apply>
int ServeCommands(wl_display* display, Apply apply) {
  if (wl_display_roundtrip(display) < 0 || !Reply("ready\n")) {
    return 1;
  }
  std::string pending;
  char buffer[256];
  for (;;) {
    const ssize_t got = read(kCommandFd, buffer, sizeof buffer);
    if (got <= 0) {
      return 0;
    }
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!apply(line)) {
        std::fprintf(stderr, "unknown command: %s\n", line.c_str());
        return 2;
      }
      // Handled by the compositor, and its input events sent, once the
      // round trip is back.
      if (wl_display_roundtrip(display) < 0 || !Reply("ok\n")) {
        return 1;
      }
    }
  }
}

}  // namespace huepick::wayland
