// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Command.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace huepick::e2e {

bool Completed::Succeeded() const {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

Completed RunToCompletion(const ChildProcess::Options& options, std::chrono::milliseconds budget) {
  Completed completed;
  {
    ChildProcess process(options);
    completed.status = process.WaitForExit(budget);
  }
  completed.output = ReadFile(options.logPath);
  return completed;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

}  // namespace huepick::e2e
