// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "PickerDisplay.h"

namespace huepick::e2e {

// Each display server's suite defines these two, so that the tests of
// behaviours that hold on every server run on it as they stand.

// Where the suite keeps its tests' screenshots and logs.
std::string ArtifactRoot();
// The program started on a desktop of its own, its logs kept in `artifactDir`.
std::unique_ptr<PickerDisplay> StartDisplay(const std::string& artifactDir);

}  // namespace huepick::e2e
