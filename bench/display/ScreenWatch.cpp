// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ScreenWatch.h"

#include <poll.h>

#include <stdexcept>

#include "RootCapture.h"

namespace huepick::bench {

ScreenWatch::ScreenWatch(e2e::XConnection& x) : m_x(x) {
  int eventBase = 0;
  int errorBase = 0;
  if (!XDamageQueryExtension(m_x.Get(), &eventBase, &errorBase)) {
    throw std::runtime_error("the X server has no DAMAGE extension");
  }
  m_damage = XDamageCreate(m_x.Get(), m_x.Root(), XDamageReportRawRectangles);
  m_x.Sync();
}

ScreenWatch::~ScreenWatch() { XDamageDestroy(m_x.Get(), m_damage); }

bool ScreenWatch::AwaitColour(e2e::Point screen, TColor colour, const e2e::Deadline& deadline) {
  for (;;) {
    // A report that comes after this read is still waiting below, so no change is missed.
    DropReports();
    if (e2e::CaptureRoot(m_x.Get(), {screen.x, screen.y, 1, 1}).At({0, 0}) == colour) {
      return true;
    }
    if (!AwaitReport(deadline)) {
      return false;
    }
  }
}

void ScreenWatch::DropReports() {
  while (XPending(m_x.Get()) > 0) {
    XEvent event;
    XNextEvent(m_x.Get(), &event);
  }
}

bool ScreenWatch::AwaitReport(const e2e::Deadline& deadline) {
  while (XQLength(m_x.Get()) == 0) {
    if (deadline.Passed()) {
      return false;
    }
    pollfd ready{ConnectionNumber(m_x.Get()), POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(deadline.Left().count()) + 1) > 0) {
      XEventsQueued(m_x.Get(), QueuedAfterReading);
    }
  }
  return true;
}

}  // namespace huepick::bench
