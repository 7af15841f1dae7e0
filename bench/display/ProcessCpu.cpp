// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ProcessCpu.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace huepick::bench {

CpuTime ProcessCpuTime(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::ifstream file(path);
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // The command name in parentheses may hold spaces; the fields after it do not.
  const auto nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) {
    throw std::runtime_error("cannot read " + path);
  }
  std::istringstream fields(stat.substr(nameEnd + 1));
  const std::vector<std::string> after{std::istream_iterator<std::string>(fields), {}};
  // Fields 14 and 15, utime and stime, are the 12th and 13th after the name.
  constexpr std::size_t kUserTime = 11;
  constexpr std::size_t kSystemTime = 12;
  if (after.size() <= kSystemTime) {
    throw std::runtime_error("too few fields in " + path);
  }
  const double ticks = std::stod(after[kUserTime]) + std::stod(after[kSystemTime]);
  return CpuTime(ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

}  // namespace huepick::bench
