// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

#include "Step.h"
#include "StepSet.h"

namespace huepick::e2e {

// Random steps a person might take, the same ones for the same seed: presses,
// clicks, double clicks and drags with every button and chords of two,
// crossing the controls and leaving the window; resizes around the scroll
// bar's threshold and down to the minimum, by request and by the frame;
// maximising, minimising and scrolling; the swatches' menus and colour drags.
// Of these, only what `steps` holds.
class StepGenerator {
 public:
  explicit StepGenerator(std::uint64_t seed, StepSet steps = {}) : m_random(seed), m_steps(steps) {}

  Step Next();
  StepSequence Take(int count);

 private:
  // One step of any kind, whether the set holds it or not.
  Step Any();
  Step Click();
  Step DoubleClick();
  Step Drag();
  Step Hover();
  Step Scroll();
  Step ResizeTo();
  Step ResizeAroundRow();
  Step FrameDrag();
  Step ColourMenu();
  Step ColourDrag();

  int Between(int low, int high);  // inclusive
  bool OneIn(int n);
  Button AnyButton();
  // Mostly inside the place, often on its edges, sometimes just beyond.
  int Coordinate();
  Spot Aim(Place place);
  Spot AimAnywhere();
  Spot AimAtPicture();
  Spot AimAtSwatch();

  std::mt19937_64 m_random;
  StepSet m_steps;
};

}  // namespace huepick::e2e
