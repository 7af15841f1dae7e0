// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "ChildProcess.h"

namespace huepick::e2e {

// What a short-lived program left behind: its wait status (none if it had
// to be killed at the deadline) and what it wrote to stdout and stderr.
struct Completed {
  std::optional<int> status;
  std::string output;

  [[nodiscard]] bool Succeeded() const;
};

// Runs a program to its end, within `budget`; its output goes through
// `options.logPath`, which it reads back.
Completed RunToCompletion(const ChildProcess::Options& options, std::chrono::milliseconds budget);

std::string ReadFile(const std::string& path);

}  // namespace huepick::e2e
