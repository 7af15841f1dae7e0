// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "SwayDrag.h"

#include <stdexcept>

#include "Deadline.h"
#include "FrameLog.h"
#include "WaylandDrag.h"
#include "WaylandSession.h"

namespace huepick::bench {
namespace {

// Tiled, the window fills the output less sway's borders.
void Tile(wayland::WaylandSession& session) {
  if (!session.Compositor().CommandView(session.Window(), "floating disable")) {
    throw std::runtime_error("sway did not tile the window");
  }
  const bool filled = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    return session.Window().client.width > kSwayOutput.width * 9 / 10;
  });
  if (!filled) {
    throw std::runtime_error("the tiled window does not fill the output");
  }
}

}  // namespace

DragFigures DragOnSway(const std::string& artifacts, bool tiled, int moves) {
  wayland::WaylandSession session(artifacts, e2e::kUnscaled, kSwayOutput, kSwayRefreshHz);
  FrameLog frames(session.Directory().File("frames"));
  session.AddProgramEnvironment(FrameReporterEnvironment(session.Directory(), frames));
  session.StartProgram();
  if (tiled) {
    Tile(session);
  }
  const WaylandDesktop desktop{[&] { return session.Window().client; },
                               [&](e2e::Point at) {
                                 return session.Capture({at.x, at.y, 1, 1}).At({0, 0});
                               },
                               [&](e2e::Point at) { session.Mouse().MoveTo(at); },
                               [&](e2e::Button button, bool pressed) {
                                 pressed ? session.Mouse().Press(button)
                                         : session.Mouse().Release(button);
                               },
                               session.Program().Pid(),
                               session.Compositor().Pid(),
                               kSwayRefreshHz,
                               FrameLog::Shown::kFrameCallback};
  return DragOnWaylandDesktop(desktop, frames, moves);
}

}  // namespace huepick::bench
