// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StartDisplay.h"

#include "PlasmaPickerDisplay.h"

namespace huepick::e2e {

std::string ArtifactRoot() { return HUEPICK_PLASMA_ARTIFACTS; }

std::unique_ptr<PickerDisplay> StartDisplay(const std::string& artifactDir) {
  return std::make_unique<kwin::PlasmaPickerDisplay>(artifactDir);
}

}  // namespace huepick::e2e
