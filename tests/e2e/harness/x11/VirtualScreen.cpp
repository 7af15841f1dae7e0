// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "VirtualScreen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

#include "Deadline.h"

namespace huepick::e2e {
namespace {

// Xvfb writes its display number and a newline once it accepts connections.
std::string ReadDisplayNumber(int fd, ChildProcess& server) {
  std::string text;
  const Deadline deadline(kDefaultWait);
  while (text.find('\n') == std::string::npos) {
    if (deadline.Passed()) {
      throw std::runtime_error("Xvfb did not report a display in time; see " + server.LogPath());
    }
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(deadline.Left().count())) <= 0) {
      continue;
    }
    char buffer[32];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
      throw std::runtime_error("Xvfb " + ChildProcess::Describe(server.WaitForExit(kDefaultWait)) +
                               " before reporting a display; see " + server.LogPath());
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

VirtualScreen::VirtualScreen(const std::string& artifactDir, Size size) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const std::string geometry =
      std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
  ChildProcess::Options options;
  options.argv = {"Xvfb", "-displayfd", "3",         "-screen", "0",       geometry,
                  "-dpi", "96",         "-nolisten", "tcp",     "-noreset"};
  options.logPath = artifactDir + "/xvfb.log";
  options.passFd = pipeFds[1];
  options.passFdAs = 3;
  try {
    m_server = std::make_unique<ChildProcess>(options);
  } catch (...) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    throw;
  }
  close(pipeFds[1]);
  try {
    m_displayName = std::string(":") + ReadDisplayNumber(pipeFds[0], *m_server);
  } catch (...) {
    close(pipeFds[0]);
    throw;
  }
  close(pipeFds[0]);
}

}  // namespace huepick::e2e
