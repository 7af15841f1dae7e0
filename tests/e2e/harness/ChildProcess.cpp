// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "Deadline.h"

namespace huepick::e2e {
namespace {

std::vector<std::string> MergedEnvironment(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string line = *entry;
    const std::string name = line.substr(0, line.find('='));
    if (changes.find(name) == changes.end()) {
      merged.push_back(line);
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      merged.push_back(name + "=" + *value);
    }
  }
  return merged;
}

std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (auto& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) : m_logPath(options.logPath) {
  std::vector<std::string> argv = options.argv;
  std::vector<std::string> environment = MergedEnvironment(options.environment);
  std::vector<char*> argvPointers = PointersTo(argv);
  std::vector<char*> envPointers = PointersTo(environment);
  const pid_t parent = getpid();

  m_pid = fork();
  if (m_pid < 0) {
    throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
  }
  if (m_pid == 0) {
    // Only async-signal-safe calls from here to exec.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
      _exit(127);
    }
    if (options.passFd >= 0) {
      if (options.passFd == options.passFdAs) {
        fcntl(options.passFd, F_SETFD, 0);
      } else {
        dup2(options.passFd, options.passFdAs);
      }
    }
    const int log = open(options.logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
    }
    const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
    }
    execvpe(argvPointers[0], argvPointers.data(), envPointers.data());
    _exit(127);
  }
  // Also from this side, so that the group exists before anyone signals it.
  setpgid(m_pid, m_pid);
}

ChildProcess::~ChildProcess() { Stop(); }

std::optional<int> ChildProcess::Poll() {
  if (!m_status) {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_status = status;
    }
  }
  return m_status;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds budget) {
  Deadline(budget).Await([this] { return Poll().has_value(); });
  return Poll();
}

long ChildProcess::ResidentKiB() const {
  if (m_pid <= 0) {
    return 0;
  }
  // statm: total and resident size, in pages.
  std::ifstream statm("/proc/" + std::to_string(m_pid) + "/statm");
  long total = 0;
  long resident = 0;
  if (!(statm >> total >> resident)) {
    return 0;
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void ChildProcess::Stop() {
  if (m_pid <= 0) {
    return;
  }
  // The group may hold helpers after the leader has gone, so signal it anyway.
  kill(-m_pid, SIGTERM);
  if (!WaitForExit(std::chrono::milliseconds{3000})) {
    kill(-m_pid, SIGKILL);
    int status = 0;
    if (waitpid(m_pid, &status, 0) == m_pid) {
      m_status = status;
    }
  }
  kill(-m_pid, SIGKILL);
  m_pid = -1;
}

std::string ChildProcess::Describe(std::optional<int> status) {
  if (!status) {
    return "still running";
  }
  if (WIFEXITED(*status)) {
    return "exited with code " + std::to_string(WEXITSTATUS(*status));
  }
  if (WIFSIGNALED(*status)) {
    return "killed by signal " + std::to_string(WTERMSIG(*status)) + " (" +
           strsignal(WTERMSIG(*status)) + ")";
  }
  return "ended with wait status " + std::to_string(*status);
}

}  // namespace huepick::e2e
