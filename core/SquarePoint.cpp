// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/SquarePoint.h"

#include <algorithm>

namespace huepick {

namespace {

// Clamps each coordinate to 0..extent - 1, with 0 applied last so that an empty extent gives 0.
int Inside(int value, int extent) { return std::max(0, std::min(value, extent - 1)); }

}  // namespace

void SquarePoint::PlaceAt(int x, int y, ControlSize size) {
  m_x = Inside(x, size.Width);
  m_y = Inside(y, size.Height);
}

void SquarePoint::MoveBy(int dx, int dy, ControlSize size) {
  // Without this, a point at 90 on a square cut to 50 would ignore a step of -10; now it goes to
  // 49, then 39.
  KeepInside(size);
  PlaceAt(m_x + dx, m_y + dy, size);
}

void SquarePoint::KeepInside(ControlSize size) { PlaceAt(m_x, m_y, size); }

}  // namespace huepick
