// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PickerLayout.h"
#include "core/TColor.h"

namespace huepick::bench {

// The bar rows a drag goes through, each about a third of the bar on from the
// last, so the hue changes a lot on every move, and the square's top-right
// pixel (the hue itself) tells every one from the one before.
class HueRows {
 public:
  explicit HueRows(const e2e::PickerLayout& layout) : m_layout(layout) {}

  // What the square's top-right pixel shows once bar row `row` is chosen.
  [[nodiscard]] TColor Corner(int row) const;
  // The row after `row`.
  [[nodiscard]] int Next(int row) const;

 private:
  e2e::PickerLayout m_layout;
};

}  // namespace huepick::bench
