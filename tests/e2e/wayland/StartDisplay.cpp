// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StartDisplay.h"

#include "WaylandPickerDisplay.h"

namespace huepick::e2e {

std::string ArtifactRoot() { return HUEPICK_WAYLAND_ARTIFACTS; }

std::unique_ptr<PickerDisplay> StartDisplay(const std::string& artifactDir) {
  return std::make_unique<wayland::WaylandPickerDisplay>(artifactDir);
}

}  // namespace huepick::e2e
