// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <linux/input-event-codes.h>

#include "Button.h"

namespace huepick::wayland {

// The Linux event code of a button, as Wayland compositors take a press.
constexpr int EvdevCode(e2e::Button button) {
  switch (button) {
    case e2e::Button::Left:
      return BTN_LEFT;
    case e2e::Button::Middle:
      return BTN_MIDDLE;
    case e2e::Button::Right:
      return BTN_RIGHT;
  }
  return BTN_LEFT;
}

}  // namespace huepick::wayland
