// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Button.h"
#include "Geometry.h"
#include "XConnection.h"

namespace huepick::e2e {

// The core pointer, moved and clicked through XTEST exactly as a physical
// mouse would be: the server routes each event to whatever is under it.
class Pointer {
 public:
  explicit Pointer(XConnection& x);

  void MoveTo(Point screen);
  // Moves there in small steps, as a hand does, from where the pointer is.
  void GlideTo(Point screen);
  void Press(Button button);
  void Release(Button button);
  // A press and release without moving.
  void Click(Point screen, Button button);

 private:
  XConnection& m_x;
};

}  // namespace huepick::e2e
