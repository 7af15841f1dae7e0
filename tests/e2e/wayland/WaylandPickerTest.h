// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DeviceScale.h"
#include "PickerTest.h"
#include "SwatchMenuEntries.h"
#include "WaylandPickerDisplay.h"

namespace huepick::wayland {

using e2e::ExpectedPicture;
using e2e::PickerLayout;

// A fixture of the Wayland suite: a fresh sway desktop for each test, at the
// output scale the test asks for, with the program started on it, and what
// only sway offers.
class WaylandPickerTest : public e2e::StartedPickerTest {
 protected:
  std::unique_ptr<e2e::PickerDisplay> Start(const std::string& artifactDir) override {
    return std::make_unique<WaylandPickerDisplay>(artifactDir, OutputScale());
  }
  // Device pixels to a logical one on the session's output.
  [[nodiscard]] virtual const e2e::DeviceScale& OutputScale() const { return e2e::kUnscaled; }

  WaylandSession& Session() { return static_cast<WaylandPickerDisplay&>(Desktop()).Session(); }
  VirtualPointer& Mouse() { return Session().Mouse(); }

  // Starts the program again, after the last one has gone, with its output
  // going to `logName` in the artefacts, and waits until what
  // AwaitedAtStart() names is on the screen.
  void StartProgram(const std::string& logName);

  // The menu opened with its top-left corner at `corner`, over the white
  // swatch, as the screen shows it: sway names no popup.
  std::optional<e2e::Rect> MenuAt(e2e::Point corner);
  // Opens the swatch's menu with a right click on its face and clicks
  // `entry`; the pointer is parked off the menu, so that no entry is lit.
  void ClickMenuEntry(e2e::Swatch swatch, e2e::SwatchMenuEntry entry);
};

}  // namespace huepick::wayland
