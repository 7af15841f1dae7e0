// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "RandomRun.h"
#include "WaylandPickerDisplay.h"

namespace huepick::e2e {

// sway neither maximises nor minimises a floating window, and its frame has
// no corner to drag. Asked for a size below the window's minimum, it sizes
// its frame so and shows the window, which keeps its minimum, past it. A
// press off the window holds nothing, so a second button pressed on the
// window reaches it, where X11 keeps it away. The swatches are left out too:
// their tooltips and menus are popups that sway lists nowhere, so the runs
// could not tell what covers the window, and a menu's entries are read back
// from a clipboard the Wayland harness does not reach.
constexpr StepSet kOnSway{.maximise = false,
                          .minimise = false,
                          .frameDrag = false,
                          .swatches = false,
                          .belowMinimum = false,
                          .chordsFromOffTheWindow = false};

// Room below the window's place for the tallest client the runs ask for.
constexpr Size kLayout{1920, 1440};

RunSettings SuiteSettings() {
  return {[](const std::string& dir) {
            return std::make_unique<wayland::WaylandPickerDisplay>(dir, e2e::kUnscaled, kLayout);
          },
          5, kOnSway};
}

std::string SuiteArtifacts() { return HUEPICK_E2E_RANDOM_ARTIFACTS; }

}  // namespace huepick::e2e
