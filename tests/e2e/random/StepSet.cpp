// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StepSet.h"

#include <algorithm>

namespace huepick::e2e {
namespace {

// Decides whether a step fits the set's switches. For a gesture, Holds first asks that every
// action pass by itself, then looks at the whole sequence for a chord begun off the window, which
// no single action can show. The other kinds depend on one switch each, except the resizes, which
// always pass.
bool AimsAtTheStrip(Spot spot) {
  return spot.place == Place::Strip || spot.place == Place::FGColorPanel ||
         spot.place == Place::BGColorPanel;
}

// Whether a second button goes down while one pressed off the window is
// held. Only the off-window place lies outside the window; every other spot
// is clamped into its visible part.
bool ChordsFromOffTheWindow(const Step& gesture) {
  bool outside = false;
  int held = 0;
  bool heldFromOutside = false;
  for (const PointerAction& action : gesture.actions) {
    if (action.kind == PointerAction::Kind::MoveTo) {
      outside = action.spot.place == Place::Outside;
    } else if (action.kind == PointerAction::Kind::Press) {
      if (held > 0 && heldFromOutside) {
        return true;
      }
      // Only a press made with no button down decides this. Move out, press, move to a picture,
      // press again: a match. Press on a picture, move out, press again: none.
      heldFromOutside = held == 0 ? outside : heldFromOutside;
      ++held;
    } else if (action.kind == PointerAction::Kind::Release) {
      // Releases are counted, not matched to their buttons; the floor keeps a stray one from
      // upsetting the count.
      held = std::max(held - 1, 0);
    }
  }
  return false;
}

}  // namespace

bool StepSet::Holds(const Step& step) const {
  switch (step.kind) {
    case Step::Kind::Gesture:
      return std::all_of(step.actions.begin(), step.actions.end(),
                         [&](const PointerAction& a) {
                           const bool windowState = a.kind == PointerAction::Kind::Request &&
                                                    a.request != WindowRequest::ResizeTo;
                           // A rest counts wherever the pointer is, as tooltips belong to the
                           // swatches' switch.
                           const bool onTheStrip =
                               a.kind == PointerAction::Kind::Rest ||
                               (a.kind == PointerAction::Kind::MoveTo && AimsAtTheStrip(a.spot));
                           return (maximise || !windowState) && (swatches || !onTheStrip);
                         }) &&
             (chordsFromOffTheWindow || !ChordsFromOffTheWindow(step));
    case Step::Kind::Maximise:
    case Step::Kind::Restore:
      return maximise;
    case Step::Kind::MinimiseAndBack:
      return minimise;
    case Step::Kind::FrameDrag:
      return frameDrag;
    case Step::Kind::ColourMenu:
    case Step::Kind::ColourDrag:
      return swatches;
    case Step::Kind::ResizeTo:
    case Step::Kind::ResizeAroundRow:
      return true;
  }
  return true;
}

}  // namespace huepick::e2e
