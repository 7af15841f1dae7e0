// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PlasmaDrag.h"

#include <stdexcept>

#include "PlasmaPickerDisplay.h"
#include "WaylandDrag.h"

namespace huepick::bench {
namespace {

// What KWin refreshes a virtual output at.
constexpr int kRefreshHz = 60;

}  // namespace

DragFigures DragOnPlasma(const std::string& artifacts, int moves) {
  kwin::PlasmaPickerDisplay display(artifacts, e2e::kUnscaled, k4KOutput);
  FrameLog frames(display.Directory().File("frames"));
  StartWithFrameReporter(display, frames);
  // Maximised, the window fills the output below Breeze's title bar.
  if (!display.Compositor().CommandWindow(display.Window(), "w.setMaximize(true, true)")) {
    throw std::runtime_error("KWin did not maximise the window");
  }
  AwaitMaximised([] { return true; }, [&] { return display.ClientArea(); });
  WaylandDesktop desktop = DesktopOf(display, display.Compositor().Pid(), kRefreshHz);
  // KWin 5.27 offers no wp_presentation; it sends the frame callback once it
  // has painted the output with the frame.
  desktop.shown = FrameLog::Shown::kFrameCallback;
  return DragOnWaylandDesktop(desktop, frames, moves);
}

}  // namespace huepick::bench
