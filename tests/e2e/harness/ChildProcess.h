// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace huepick::e2e {

// A program started in a process group of its own. The destructor ends the
// whole group, so nothing the tests start outlives them, even on failure; a
// child also dies with the test process if that is killed outright.
class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> argv;
    // Set (or, with std::nullopt, removed) on top of the test's environment.
    std::map<std::string, std::optional<std::string>> environment;
    // Both standard output and standard error go here.
    std::string logPath;
    // An inherited descriptor, made descriptor number `passFdAs` in the child.
    int passFd = -1;
    int passFdAs = 3;
  };

  explicit ChildProcess(const Options& options);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  [[nodiscard]] const std::string& LogPath() const { return m_logPath; }
  // The process's id while it runs (also its group's), -1 once stopped.
  [[nodiscard]] pid_t Pid() const { return m_pid; }

  // The wait status once the process has ended, without blocking.
  std::optional<int> Poll();
  // Waits until the process ends or the time is up.
  std::optional<int> WaitForExit(std::chrono::milliseconds budget);
  // The process's resident memory, from /proc; 0 once it has gone.
  [[nodiscard]] long ResidentKiB() const;
  // Asks the group to terminate, then kills what is left after a grace period.
  void Stop();

  // "exited with code 0", "killed by signal 11", "still running".
  static std::string Describe(std::optional<int> status);

 private:
  std::string m_logPath;
  pid_t m_pid = -1;
  std::optional<int> m_status;
};

}  // namespace huepick::e2e
