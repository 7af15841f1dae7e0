// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"

namespace huepick::e2e {

// Holds text on an X selection ("clipboard" or "primary") through xclip, as
// another program that copied it would, until it goes.
class ClipboardWriter {
 public:
  ClipboardWriter(const std::string& displayName, const std::string& artifactDir,
                  const std::string& selection, const std::string& text);
  ClipboardWriter(const ClipboardWriter&) = delete;
  ClipboardWriter& operator=(const ClipboardWriter&) = delete;
  ~ClipboardWriter();

 private:
  std::unique_ptr<ChildProcess> m_xclip;
};

}  // namespace huepick::e2e
