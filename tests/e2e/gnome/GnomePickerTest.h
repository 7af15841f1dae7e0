// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "DeviceScale.h"
#include "GnomePickerDisplay.h"
#include "PickerTest.h"

namespace huepick::gnome {

using e2e::Deadline;
using e2e::ExpectedPicture;
using e2e::kDefaultWait;
using e2e::PickerLayout;

// The program on GNOME, started once the window shows what AwaitedAtStart() names.
class GnomePickerTest : public e2e::StartedPickerTest {
 protected:
  std::unique_ptr<e2e::PickerDisplay> Start(const std::string& artifactDir) override {
    return std::make_unique<GnomePickerDisplay>(artifactDir, MonitorScale());
  }
  // Device pixels to a logical one on the session's monitor.
  [[nodiscard]] virtual const e2e::DeviceScale& MonitorScale() const { return e2e::kUnscaled; }

  GnomePickerDisplay& Gnome() { return static_cast<GnomePickerDisplay&>(Desktop()); }
};

}  // namespace huepick::gnome
