// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "core/PickerPlatform.h"
#include "core/SquarePoint.h"
#include "core/TObject.h"
#include "core/TShiftState.h"
#include "core/Unit1.h"

namespace huepick {

// What the picker's keys do. Each one is a press that the mouse could make,
// handed to the same handler with the same guards: a hue step is a left press
// on that row of the bar, a pick a left or right press at the point on the
// square. Positions are in the controls' device pixels, as the handlers see them.
class PickerKeys {
 public:
  PickerKeys(TMain& main, PickerPlatform& platform, TObject& hueImg, TObject& colImg)
      : m_main(main), m_platform(platform), m_hueImg(hueImg), m_colImg(colImg) {}

  // The large step of an extent: a tenth of it, at least one pixel.
  [[nodiscard]] static int TenthOf(int extent);

  // Selects the row `rows` below LastHueY (above for a negative count). A step
  // that would pass the bar's first or last row stops on it; one taken from
  // that row itself presses beside the bar, which the handler ignores. From a
  // row below a bar made shorter, a step up lands on the bar's last row.
  void StepHue(int rows);
  void StepPoint(int dx, int dy);
  // A press of `button` at the point: the left button sets the foreground
  // swatch, the right one the background swatch.
  void PickAtPoint(TMouseButton button);
  // Where a press on the square went down, so the keys go on from there.
  void PlacePoint(int x, int y);
  // After a resize: the point stays on the square's current size.
  void KeepPointInside();

  [[nodiscard]] const SquarePoint& Point() const { return m_point; }

 private:
  TMain& m_main;
  PickerPlatform& m_platform;
  TObject& m_hueImg;
  TObject& m_colImg;
  SquarePoint m_point;
};

}  // namespace huepick
