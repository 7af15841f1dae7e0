// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "VirtualPointer.h"

#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "Deadline.h"

namespace huepick::wayland {

using e2e::ChildProcess;
using e2e::Deadline;

namespace {

// The evdev code the client sends for a button.
int Code(Button button) {
  switch (button) {
    case Button::Left:
      return BTN_LEFT;
    case Button::Middle:
      return BTN_MIDDLE;
    case Button::Right:
      return BTN_RIGHT;
  }
  return BTN_LEFT;
}

}  // namespace

VirtualPointer::VirtualPointer(const UnprivilegedUser& user,
                               const std::map<std::string, std::string>& environment,
                               const std::string& client, Size layout,
                               const e2e::DeviceScale& scale, const std::string& logPath)
    : m_scale(scale) {
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    throw std::runtime_error("socketpair failed");
  }
  m_socket = sockets[0];
  ChildProcess::Options options;
  // Positions go in steps of 1 / (2 x numerator) logical pixel, which hit
  // whole logical pixels and the centres of device pixels alike.
  options.argv = user.Command(environment, {client, std::to_string(layout.width * StepsPerPixel()),
                                            std::to_string(layout.height * StepsPerPixel())});
  options.logPath = logPath;
  options.passFd = sockets[1];
  options.passFdAs = 3;
  try {
    m_client = std::make_unique<ChildProcess>(options);
  } catch (...) {
    close(sockets[0]);
    close(sockets[1]);
    throw;
  }
  close(sockets[1]);
  Expect("ready");
}

VirtualPointer::~VirtualPointer() {
  // Closing the socket lets the client remove its device and end.
  close(m_socket);
  if (m_client->WaitForExit(std::chrono::milliseconds{3000})) {
    return;
  }
  m_client->Stop();
}

void VirtualPointer::MoveTo(Point layout) {
  MoveToSteps(layout.x * StepsPerPixel(), layout.y * StepsPerPixel());
}

void VirtualPointer::MoveToDevice(Point device) {
  // A device pixel is denominator / numerator logical pixels wide.
  MoveToSteps((2 * device.x + 1) * m_scale.denominator, (2 * device.y + 1) * m_scale.denominator);
}

void VirtualPointer::MoveToSteps(int x, int y) {
  Send("move " + std::to_string(x) + " " + std::to_string(y));
  m_position = {x / StepsPerPixel(), y / StepsPerPixel()};
}

void VirtualPointer::Press(Button button) { Send("press " + std::to_string(Code(button))); }

void VirtualPointer::Release(Button button) { Send("release " + std::to_string(Code(button))); }

void VirtualPointer::Click(Point layout, Button button) {
  MoveTo(layout);
  Press(button);
  Release(button);
}

void VirtualPointer::Key(int code, bool pressed) {
  Send("key " + std::to_string(code) + (pressed ? " 1" : " 0"));
}

void VirtualPointer::Send(const std::string& command) {
  const std::string line = command + "\n";
  if (send(m_socket, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
    throw std::runtime_error("the pointer client took no \"" + command + "\"; it " +
                             ChildProcess::Describe(m_client->Poll()) + ", see " +
                             m_client->LogPath());
  }
  Expect("ok");
}

void VirtualPointer::Expect(const std::string& answer) {
  const Deadline deadline(e2e::kDefaultWait);
  std::string got;
  while (got.find('\n') == std::string::npos) {
    pollfd ready{m_socket, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(deadline.Left().count()));
    char buffer[64];
    const ssize_t read = polled > 0 ? recv(m_socket, buffer, sizeof buffer, 0) : 0;
    if (read <= 0) {
      throw std::runtime_error("the pointer client did not answer \"" + answer + "\"; it " +
                               ChildProcess::Describe(m_client->Poll()) + ", see " +
                               m_client->LogPath());
    }
    got.append(buffer, static_cast<std::size_t>(read));
  }
  if (got != answer + "\n") {
    throw std::runtime_error("the pointer client answered \"" + got + "\" instead of " + answer);
  }
}

}  // namespace huepick::wayland
