// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/PickerKeys.h"

#include <algorithm>
#include <cstdint>

namespace huepick {

// Turns key steps into the presses the main object's mouse handlers take, reading control sizes
// from the platform at each call. Hue steps start from LastHueY; square steps move the stored
// point, which a later pick presses at.
int PickerKeys::TenthOf(int extent) { return std::max(1, (extent + 5) / 10); }

void PickerKeys::StepHue(int rows) {
  const int last = m_platform.HueImgSize().Height - 1;
  // Wide enough that no step from any remembered row overflows.
  std::int64_t row = static_cast<std::int64_t>(LastHueY) + rows;
  // With last = 99, a step of 10 from row 95 stops on 99, but from 99 it goes on as 109, outside
  // the bar.
  if (rows > 0 && LastHueY < last) {
    row = std::min<std::int64_t>(row, last);
  } else if (rows < 0 && LastHueY > 0 && last >= 0) {
    row = std::clamp<std::int64_t>(row, 0, last);
  }
  row = std::clamp<std::int64_t>(row, INT32_MIN, INT32_MAX);
  m_main.HueImgMouseDown(&m_hueImg, mbLeft, {ssLeft}, 0, static_cast<int>(row));
}

void PickerKeys::StepPoint(int dx, int dy) { m_point.MoveBy(dx, dy, m_platform.ColImgSize()); }

void PickerKeys::PickAtPoint(TMouseButton button) {
  // The square may have shrunk since the point was placed.
  KeepPointInside();
  m_main.ColImgMouseDown(&m_colImg, button,
                         button == mbLeft ? TShiftState{ssLeft} : TShiftState{ssRight}, m_point.X(),
                         m_point.Y());
}

void PickerKeys::PlacePoint(int x, int y) { m_point.PlaceAt(x, y, m_platform.ColImgSize()); }

void PickerKeys::KeepPointInside() { m_point.KeepInside(m_platform.ColImgSize()); }

}  // namespace huepick
