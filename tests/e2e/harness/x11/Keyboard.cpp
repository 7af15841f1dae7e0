// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Keyboard.h"

#include <X11/extensions/XTest.h>

namespace huepick::e2e {

void Keyboard::Press(KeySym key) {
  XTestFakeKeyEvent(m_x.Get(), XKeysymToKeycode(m_x.Get(), key), True, CurrentTime);
  m_x.Sync();
}

void Keyboard::Release(KeySym key) {
  XTestFakeKeyEvent(m_x.Get(), XKeysymToKeycode(m_x.Get(), key), False, CurrentTime);
  m_x.Sync();
}

}  // namespace huepick::e2e
