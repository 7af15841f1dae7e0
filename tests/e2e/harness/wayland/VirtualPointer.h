// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "Button.h"
#include "CommandChannel.h"
#include "DeviceScale.h"
#include "Geometry.h"
#include "UnprivilegedUser.h"

namespace huepick::wayland {

using e2e::Button;
using e2e::Point;
using e2e::Size;

// A pointer device on sway's seat, fed by the tests' pointer client through
// the virtual pointer protocol: the compositor turns what it does into
// wl_pointer events for the surface under it (or the one holding a button),
// as with a physical mouse. Each call returns once the compositor has
// handled it.
class VirtualPointer {
 public:
  VirtualPointer(const UnprivilegedUser& user,
                 const std::map<std::string, std::string>& environment, const std::string& client,
                 Size layout, const e2e::DeviceScale& scale, const std::string& logPath);

  void MoveTo(Point layout);
  // To the centre of a device pixel of an output of the layout's `scale`:
  // sway works a position out in floating point, which may land a hair
  // beside it, and a centre keeps that inside the pixel.
  void MoveToDevice(Point device);
  void Press(Button button);
  void Release(Button button);
  // A press and release without moving.
  void Click(Point layout, Button button);
  // Where the last move put the pointer, in the layout.
  [[nodiscard]] Point Position() const { return m_position; }

 private:
  [[nodiscard]] int StepsPerPixel() const { return 2 * m_scale.numerator; }
  void MoveToSteps(int x, int y);

  e2e::DeviceScale m_scale;
  Point m_position;
  std::unique_ptr<CommandChannel> m_client;
};

}  // namespace huepick::wayland
