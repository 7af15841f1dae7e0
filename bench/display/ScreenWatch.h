// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/extensions/Xdamage.h>

#include "Deadline.h"
#include "Geometry.h"
#include "XConnection.h"
#include "core/TColor.h"

namespace huepick::bench {

// Waits for a colour to reach the screen without busy polling: the X server
// reports every change to the screen (DAMAGE on the root window), and the
// pixel is read again after each report.
class ScreenWatch {
 public:
  explicit ScreenWatch(e2e::XConnection& x);
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;
  ~ScreenWatch();

  // True once the screen shows `colour` at `screen`; false if the deadline passes first.
  bool AwaitColour(e2e::Point screen, TColor colour, const e2e::Deadline& deadline);

 private:
  void DropReports();
  // Blocks until the server sends something or the deadline passes.
  bool AwaitReport(const e2e::Deadline& deadline);

  e2e::XConnection& m_x;
  Damage m_damage = 0;
};

}  // namespace huepick::bench
