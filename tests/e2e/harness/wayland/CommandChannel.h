// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace huepick::wayland {

// A helper program the tests talk to one line at a time over a socket,
// which it has as descriptor 3: a command goes, its answer comes back. The
// helper starts by sending `greeting`; closing the socket asks it to end.
class CommandChannel {
 public:
  // Starts `argv` and waits for its greeting. `what` names the helper in errors.
  CommandChannel(const std::vector<std::string>& argv, const std::string& logPath,
                 const std::string& what, const std::string& greeting);
  CommandChannel(const CommandChannel&) = delete;
  CommandChannel& operator=(const CommandChannel&) = delete;
  ~CommandChannel();

  // Sends one command and returns the helper's answer, without its newline.
  std::string Ask(const std::string& command);
  // Sends one command whose answer must be `answer`.
  void Expect(const std::string& command, const std::string& answer);

 private:
  [[nodiscard]] std::string ReadLine(const std::string& awaited);
  [[noreturn]] void Fail(const std::string& what);

  std::string m_what;
  int m_socket = -1;
  std::string m_pending;
  std::unique_ptr<e2e::ChildProcess> m_helper;
};

}  // namespace huepick::wayland
