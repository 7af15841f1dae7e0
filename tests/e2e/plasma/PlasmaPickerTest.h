// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "DeviceScale.h"
#include "PickerTest.h"
#include "PlasmaPickerDisplay.h"

namespace huepick::kwin {

using e2e::ExpectedPicture;
using e2e::PickerLayout;

// A StartedPickerTest on KWin, with what only Plasma offers: the keyboard,
// Breeze's frame and the output's scale.
class PlasmaPickerTest : public e2e::StartedPickerTest {
 protected:
  std::unique_ptr<e2e::PickerDisplay> Start(const std::string& artifactDir) override {
    return std::make_unique<PlasmaPickerDisplay>(artifactDir, OutputScale());
  }
  // Device pixels to a logical one on KWin's output.
  [[nodiscard]] virtual const e2e::DeviceScale& OutputScale() const { return e2e::kUnscaled; }

  PlasmaPickerDisplay& Plasma() { return static_cast<PlasmaPickerDisplay&>(Desktop()); }
};

}  // namespace huepick::kwin
