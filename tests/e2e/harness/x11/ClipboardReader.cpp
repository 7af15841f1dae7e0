// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ClipboardReader.h"

#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ChildProcess.h"

namespace huepick::e2e {

std::string ClipboardReader::Read(const std::string& selection) {
  ChildProcess::Options options;
  options.argv = {"xclip", "-selection", selection, "-out", "-target", "UTF8_STRING"};
  options.environment = {{"DISPLAY", m_displayName}};
  options.logPath = m_artifactDir + "/xclip-" + std::to_string(++m_reads) + ".out";
  ChildProcess xclip(options);
  const std::optional<int> status = xclip.WaitForExit(std::chrono::milliseconds{5000});
  if (!status) {
    throw std::runtime_error("xclip did not finish reading the " + selection + " selection");
  }
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
    return {};
  }
  std::ifstream out(options.logPath);
  return {std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>()};
}

}  // namespace huepick::e2e
