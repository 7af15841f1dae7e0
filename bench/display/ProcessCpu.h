// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <chrono>

namespace huepick::bench {

using CpuTime = std::chrono::duration<double, std::milli>;

// User and system time a process has used so far, all its threads, as
// /proc/PID/stat counts it (in clock ticks, so only long runs tell much).
CpuTime ProcessCpuTime(pid_t pid);

}  // namespace huepick::bench
