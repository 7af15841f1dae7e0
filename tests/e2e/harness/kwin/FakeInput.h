// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Button.h"
#include "CommandChannel.h"
#include "DeviceScale.h"
#include "Geometry.h"
#include "UnprivilegedUser.h"

namespace huepick::kwin {

using e2e::Button;
using e2e::Point;

// A pointer and a keyboard on KWin's seat, fed by the tests' input client
// through KWin's fake input protocol, as from physical devices. Each call
// returns once KWin has handled it.
class FakeInput {
 public:
  FakeInput(const wayland::UnprivilegedUser& user,
            const std::map<std::string, std::string>& environment, const std::string& client,
            const e2e::DeviceScale& scale, const std::string& logPath);

  void MoveTo(Point layout);
  // Into a device pixel of an output of `scale`, a quarter of it from its corner.
  void MoveToDevice(Point device);
  void Press(Button button);
  void Release(Button button);
  // A key by its Linux event code, pressed with the modifiers held.
  void TapKey(int code, const std::vector<int>& modifiers = {});
  // Where the last move put the pointer, in the layout.
  [[nodiscard]] Point Position() const { return m_position; }

 private:
  // To (x, y) in 1/256ths of a logical pixel, as the protocol takes it.
  void MoveToFixed(long x, long y);
  void Key(int code, bool pressed);

  e2e::DeviceScale m_scale;
  Point m_position;
  std::unique_ptr<wayland::CommandChannel> m_client;
};

}  // namespace huepick::kwin
