// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "PickerTest.h"
#include "X11PickerDisplay.h"

namespace huepick::e2e {

// A fixture of the X11 suite: the desktop started with the window
// manager's rules and the scale the test asks for, and what only X11 offers
// (the keyboard, the window's EWMH state, the server's own connection).
template <typename Fixture>
class OnX11 : public Fixture {
 protected:
  std::unique_ptr<PickerDisplay> Start(const std::string& artifactDir) override {
    return std::make_unique<X11PickerDisplay>(artifactDir, WindowManagerRules(), ScaleFactor());
  }

  virtual WindowManager::Rules WindowManagerRules() const { return {}; }
  // The program's QT_SCALE_FACTOR; none, unscaled.
  virtual std::optional<std::string> ScaleFactor() const { return std::nullopt; }

  PickerSession& Session() { return static_cast<X11PickerDisplay&>(this->Desktop()).Session(); }
  Pointer& Mouse() { return Session().Mouse(); }
  Keyboard& Keys() { return Session().Keys(); }
  const TopLevelWindow& Window() { return Session().Window(); }
};

using X11PickerTest = OnX11<PickerTest>;
using X11StartedPickerTest = OnX11<StartedPickerTest>;

}  // namespace huepick::e2e
