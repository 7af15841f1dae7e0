// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

#include "Button.h"
#include "DragFigures.h"
#include "FrameLog.h"
#include "PrivateDirectory.h"
#include "core/TColor.h"

namespace huepick::bench {

// What a drag on a Wayland desktop needs of it: the program's window, the
// output's pixels, the pointer, the processes whose CPU counts, and how a
// frame tells that it is on the screen. The program runs with the frame
// reporter loaded, writing into `frames`.
struct WaylandDesktop {
  std::function<e2e::Rect()> clientArea;
  // What the output shows at a point of the layout.
  std::function<TColor(e2e::Point)> pixelAt;
  std::function<void(e2e::Point)> moveTo;
  std::function<void(e2e::Button, bool pressed)> button;
  pid_t program = 0;
  pid_t server = 0;
  int refreshHz = 0;
  FrameLog::Shown shown = FrameLog::Shown::kPresented;
};

// What the program's environment gains to load the frame reporter, copied
// into `directory`, and have it write into `frames`.
std::map<std::string, std::string> FrameReporterEnvironment(
    const wayland::PrivateDirectory& directory, const FrameLog& frames);

// The output that GNOME's and Plasma's drags fill.
inline constexpr e2e::Size k4KOutput{3840, 2160};

// Starts the program of one of the harness's displays (GNOME's, Plasma's)
// again, with the frame reporter loaded and writing into `frames`.
template <class Display>
void StartWithFrameReporter(Display& display, const FrameLog& frames) {
  display.AddProgramEnvironment(FrameReporterEnvironment(display.Directory(), frames));
  display.StartProgram("huepick-with-frame-reporter.log");
}

// Waits until the maximised window is wider than nine tenths of the 4K output;
// throws if it is not in time.
void AwaitMaximised(const std::function<bool()>& maximised,
                    const std::function<e2e::Rect()>& client);

// A desktop behind one of the harness's displays (GNOME's, Plasma's), which
// all offer these under the same names, presenting at `refreshHz`.
template <class Display>
WaylandDesktop DesktopOf(Display& display, pid_t server, int refreshHz) {
  return {[&display] { return display.ClientArea(); },
          [&display](e2e::Point at) {
            return display.Capture({at.x, at.y, 1, 1}).At({0, 0});
          },
          [&display](e2e::Point at) { display.MoveTo(at); },
          [&display](e2e::Button button, bool pressed) {
            pressed ? display.Press(button) : display.Release(button);
          },
          display.ProgramPid(),
          server,
          refreshHz,
          FrameLog::Shown::kPresented};
}

// A drag on the hue bar as on X11, each move waiting for the commit of the
// new square and for its frame, sent at a random point of the output's
// refresh; the square's corner on the output must show the last row. Throws
// if a move never shows.
DragFigures DragOnWaylandDesktop(const WaylandDesktop& desktop, FrameLog& frames, int moves);

}  // namespace huepick::bench
