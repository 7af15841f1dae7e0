// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "CommandChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "Deadline.h"

namespace huepick::wayland {

using e2e::ChildProcess;

CommandChannel::CommandChannel(const std::vector<std::string>& argv, const std::string& logPath,
                               const std::string& what, const std::string& greeting)
    : m_what(what) {
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    throw std::runtime_error("socketpair failed");
  }
  m_socket = sockets[0];
  ChildProcess::Options options;
  options.argv = argv;
  options.logPath = logPath;
  options.passFd = sockets[1];
  options.passFdAs = 3;
  try {
    m_helper = std::make_unique<ChildProcess>(options);
  } catch (...) {
    close(sockets[0]);
    close(sockets[1]);
    throw;
  }
  close(sockets[1]);
  if (const std::string line = ReadLine(greeting); line != greeting) {
    Fail("greeted with \"" + line + "\" instead of " + greeting);
  }
}

CommandChannel::~CommandChannel() {
  // Closing the socket lets the helper let go of what it holds and end.
  close(m_socket);
  if (m_helper->WaitForExit(std::chrono::milliseconds{3000})) {
    return;
  }
  m_helper->Stop();
}

std::string CommandChannel::Ask(const std::string& command) {
  const std::string line = command + "\n";
  if (send(m_socket, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
    Fail("took no \"" + command + "\"");
  }
  return ReadLine(command);
}

void CommandChannel::Expect(const std::string& command, const std::string& answer) {
  if (const std::string got = Ask(command); got != answer) {
    Fail("answered \"" + got + "\" to \"" + command + "\" instead of " + answer);
  }
}

std::string CommandChannel::ReadLine(const std::string& awaited) {
  const e2e::Deadline deadline(e2e::kDefaultWait);
  std::size_t end = std::string::npos;
  while ((end = m_pending.find('\n')) == std::string::npos) {
    pollfd ready{m_socket, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(deadline.Left().count()));
    char buffer[4096];
    const ssize_t read = polled > 0 ? recv(m_socket, buffer, sizeof buffer, 0) : 0;
    if (read <= 0) {
      Fail("did not answer \"" + awaited + "\"");
    }
    m_pending.append(buffer, static_cast<std::size_t>(read));
  }
  std::string line = m_pending.substr(0, end);
  m_pending.erase(0, end + 1);
  return line;
}

void CommandChannel::Fail(const std::string& what) {
  throw std::runtime_error("the " + m_what + " " + what + "; it " +
                           ChildProcess::Describe(m_helper->Poll()) + ", see " +
                           m_helper->LogPath());
}

}  // namespace huepick::wayland
