// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "Geometry.h"
#include "PickerSession.h"
#include "ProcessCpu.h"

namespace huepick::bench {

struct DragFigures {
  e2e::Size client;
  e2e::Size square;
  int moves = 0;
  // From each motion being sent to the new square being on the screen.
  std::vector<double> latenciesMs;
  CpuTime programCpu{0};
  CpuTime serverCpu{0};
};

// Presses the left button on the hue bar and moves it there, one motion at a
// time, waiting after each until the square's top-right pixel (the hue itself)
// shows the model's colour for the new row. The rows jump across the bar so
// that every move changes that pixel. Throws if a move never shows.
DragFigures DragOnHueBar(e2e::PickerSession& session, int moves);

}  // namespace huepick::bench
