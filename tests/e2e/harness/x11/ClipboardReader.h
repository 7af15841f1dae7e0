// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace huepick::e2e {

// Reads an X selection as another program would paste it, through xclip.
class ClipboardReader {
 public:
  ClipboardReader(std::string displayName, std::string artifactDir)
      : m_displayName(std::move(displayName)), m_artifactDir(std::move(artifactDir)) {}

  // The text of `selection` ("clipboard" or "primary") as UTF-8; empty when
  // no one holds it or it holds no text.
  [[nodiscard]] std::string Read(const std::string& selection);

 private:
  std::string m_displayName;
  std::string m_artifactDir;
  int m_reads = 0;
};

}  // namespace huepick::e2e
