// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Pointer.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace huepick::e2e {
namespace {

unsigned X11Button(Button button) {
  switch (button) {
    case Button::Left:
      return 1;
    case Button::Middle:
      return 2;
    case Button::Right:
      return 3;
  }
  return 1;
}

}  // namespace

Pointer::Pointer(XConnection& x) : m_x(x) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(m_x.Get(), &eventBase, &errorBase, &major, &minor)) {
    throw std::runtime_error("the X server has no XTEST extension");
  }
}

void Pointer::MoveTo(Point screen) {
  XTestFakeMotionEvent(m_x.Get(), -1, screen.x, screen.y, CurrentTime);
  m_x.Sync();
}

void Pointer::GlideTo(Point screen) {
  constexpr int kSteps = 8;
  Window root = None;
  Window child = None;
  Point from;
  Point inChild;
  unsigned mask = 0;
  XQueryPointer(m_x.Get(), m_x.Root(), &root, &child, &from.x, &from.y, &inChild.x, &inChild.y,
                &mask);
  for (int step = 1; step <= kSteps; ++step) {
    MoveTo({from.x + (screen.x - from.x) * step / kSteps,
            from.y + (screen.y - from.y) * step / kSteps});
  }
}

void Pointer::Press(Button button) {
  XTestFakeButtonEvent(m_x.Get(), X11Button(button), True, CurrentTime);
  m_x.Sync();
}

void Pointer::Release(Button button) {
  XTestFakeButtonEvent(m_x.Get(), X11Button(button), False, CurrentTime);
  m_x.Sync();
}

void Pointer::Click(Point screen, Button button) {
  MoveTo(screen);
  Press(button);
  Release(button);
}

}  // namespace huepick::e2e
