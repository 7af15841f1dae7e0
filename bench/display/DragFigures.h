// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "Geometry.h"
#include "ProcessCpu.h"

namespace huepick::bench {

// What one drag on the hue bar measured.
struct DragFigures {
  e2e::Size client;
  e2e::Size square;
  int moves = 0;
  // From each motion being sent to the new square being on the screen: read
  // back from the X server, or presented by the compositor.
  std::vector<double> latenciesMs;
  // From each motion being sent to the program's commit of the new square;
  // only where the display server tells (Wayland).
  std::vector<double> commitMs;
  CpuTime programCpu{0};
  CpuTime serverCpu{0};
};

}  // namespace huepick::bench
