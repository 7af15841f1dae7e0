// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "RandomRun.h"
#include "X11PickerDisplay.h"

namespace huepick::e2e {

// Openbox does everything the runs ask of a window manager.
RunSettings SuiteSettings() {
  return {[](const std::string& dir) { return std::make_unique<X11PickerDisplay>(dir); }, 5, {}};
}

std::string SuiteArtifacts() { return HUEPICK_E2E_RANDOM_ARTIFACTS; }

}  // namespace huepick::e2e
