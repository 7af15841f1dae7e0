// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"
#include "XConnection.h"

namespace huepick::e2e {

// Openbox with a configuration of the tests' own: no key bindings and only
// the frame's bottom-right corner bound to the pointer (for resizing), so
// nothing else gets in the way of the input; optionally a rule that opens the
// windows of one class maximised or minimised, as a start request would.
class WindowManager {
 public:
  enum class StartState { AsAsked, Maximised, Minimised };

  struct Rules {
    // WM_CLASS class of the windows that the rule applies to.
    std::string windowClass;
    StartState start = StartState::AsAsked;
  };

  WindowManager(XConnection& x, const std::string& displayName, const std::string& artifactDir,
                const Rules& rules);

 private:
  std::unique_ptr<ChildProcess> m_process;
};

}  // namespace huepick::e2e
