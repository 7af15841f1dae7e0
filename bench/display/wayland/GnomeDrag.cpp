// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "GnomeDrag.h"

#include "GnomePickerDisplay.h"
#include "WaylandDrag.h"

namespace huepick::bench {
namespace {

// What mutter 43 refreshes a virtual monitor at.
constexpr int kRefreshHz = 60;

}  // namespace

DragFigures DragOnGnome(const std::string& artifacts, int moves) {
  gnome::GnomePickerDisplay display(artifacts, e2e::kUnscaled, k4KOutput);
  FrameLog frames(display.Directory().File("frames"));
  StartWithFrameReporter(display, frames);
  display.RequestMaximise();
  // Maximised, the window fills the monitor below the top bar.
  AwaitMaximised([&] { return display.IsMaximised(); }, [&] { return display.ClientArea(); });
  return DragOnWaylandDesktop(DesktopOf(display, display.Shell().Pid(), kRefreshHz), frames, moves);
}

}  // namespace huepick::bench
