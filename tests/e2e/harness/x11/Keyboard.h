// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>

#include "XConnection.h"

namespace huepick::e2e {

// Keys held down through XTEST, for modifiers during pointer input.
class Keyboard {
 public:
  explicit Keyboard(XConnection& x) : m_x(x) {}

  void Press(KeySym key);
  void Release(KeySym key);

 private:
  XConnection& m_x;
};

}  // namespace huepick::e2e
