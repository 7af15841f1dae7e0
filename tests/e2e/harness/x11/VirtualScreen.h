// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"
#include "Geometry.h"

namespace huepick::e2e {

// An Xvfb server on a display number of its own choosing, so that tests can
// run side by side.
class VirtualScreen {
 public:
  static constexpr int kWidth = 3840;
  static constexpr int kHeight = 2160;

  // A screen of kWidth x kHeight unless told otherwise.
  explicit VirtualScreen(const std::string& artifactDir, Size size = {kWidth, kHeight});

  // ":N", ready for connections.
  [[nodiscard]] const std::string& DisplayName() const { return m_displayName; }
  [[nodiscard]] const ChildProcess& Server() const { return *m_server; }

 private:
  std::unique_ptr<ChildProcess> m_server;
  std::string m_displayName;
};

}  // namespace huepick::e2e
