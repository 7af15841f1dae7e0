// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StartDisplay.h"

#include "X11PickerDisplay.h"

namespace huepick::e2e {

std::string ArtifactRoot() { return HUEPICK_E2E_ARTIFACTS; }

std::unique_ptr<PickerDisplay> StartDisplay(const std::string& artifactDir) {
  return std::make_unique<X11PickerDisplay>(artifactDir);
}

}  // namespace huepick::e2e
