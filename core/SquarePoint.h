// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "core/PickerPlatform.h"

namespace huepick {

// The point on the colour square that the keys move and pick at, in the
// square's device pixels. It never leaves the size it was last kept inside;
// on an empty square it rests at (0, 0), where no pick is accepted.
class SquarePoint {
 public:
  [[nodiscard]] int X() const { return m_x; }
  [[nodiscard]] int Y() const { return m_y; }

  void PlaceAt(int x, int y, ControlSize size);
  // Stops at the edges of `size`.
  void MoveBy(int dx, int dy, ControlSize size);
  void KeepInside(ControlSize size);

 private:
  int m_x = 0;
  int m_y = 0;
};

}  // namespace huepick
