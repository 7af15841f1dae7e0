// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Step.h"

namespace huepick::e2e {

// Which kinds of step a display server's random runs take. A server leaves
// out by name what its window manager or its part of the harness cannot do.
struct StepSet {
  // Maximising and restoring the window, alone and while a button is held.
  bool maximise = true;
  // Minimising it and bringing it back.
  bool minimise = true;
  // Dragging the frame's bottom-right corner.
  bool frameDrag = true;
  // Pointing at the swatches and the labels beside them: presses, tooltips,
  // the swatches' menus and the colours dragged off them.
  bool swatches = true;
  // Asking for a client area below the window's minimum size.
  bool belowMinimum = true;
  // A second button pressed while one pressed off the window is held. X11
  // gives the pointer to what lay under the first press until every button
  // is up; sway gives the window the second press.
  bool chordsFromOffTheWindow = true;

  // Whether every part of `step` is of a kind the set holds.
  [[nodiscard]] bool Holds(const Step& step) const;
};

}  // namespace huepick::e2e
