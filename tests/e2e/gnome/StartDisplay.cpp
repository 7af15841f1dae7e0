// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StartDisplay.h"

#include "GnomePickerDisplay.h"

namespace huepick::e2e {

std::string ArtifactRoot() { return HUEPICK_GNOME_ARTIFACTS; }

std::unique_ptr<PickerDisplay> StartDisplay(const std::string& artifactDir) {
  return std::make_unique<gnome::GnomePickerDisplay>(artifactDir);
}

}  // namespace huepick::e2e
