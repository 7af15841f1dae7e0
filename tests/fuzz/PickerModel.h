// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "PictureModel.h"
#include "core/PickerPlatform.h"
#include "core/TColor.h"
#include "core/TShiftState.h"

namespace huepick::testing {

// What the picker must show after each event, told as a user meets it:
//
// - The bar shows every row's hue at the bar's size; opening the window and every resize paint
//   it again.
// - The selected row is what the square shows: the square holds the hue the bar shows under the
//   pointer where the row was chosen, and Label2 the time its painting took. Opening the window
//   chooses the top row; a resize chooses the same row again, counted in pixels from the top, on
//   the repainted bar, so long as the bar still has that row; otherwise the square, Label2 and
//   the row stay as they were.
// - On the bar, only the left button chooses: a press of it, or a move while it is held, over
//   the bar. Other buttons, modifier keys and points off the bar change nothing.
// - On the square, a press sets the swatch of the button pressed, whatever else is held: left
//   the foreground, right the background. A move sets the foreground swatch while the left
//   button is held, else the background one while the right button is. Either takes the colour
//   the square shows under the pointer; points off the square change nothing.
// - A picture that cannot grow to its control makes the event fail, as the error report shows;
//   what was shown before stays.
//
// Each event answers false where the picker must fail. The pictures' pixels come from the exact
// model.
class PickerModel {
 public:
  PickerModel(std::size_t hueMaxPixels, std::size_t colMaxPixels)
      : m_bar(hueMaxPixels, ModelBarPixel), m_square(colMaxPixels, ModelSquarePaintingPixel) {}

  ControlSize hueImg;
  ControlSize colImg;
  std::int32_t selectedRow = 0;
  TColor fg = clWhite;
  TColor bg = clBlack;
  std::string caption = "Label2";
  int repaints = 0;
  // The render time the platform will report for the next render.
  std::string nextCaption;

  // What the paintings so far cost, counted in pixels plus a fixed price per
  // row, so that long inputs can be cut short whatever the painters' speed.
  [[nodiscard]] std::int64_t Work() const { return m_work; }

  [[nodiscard]] const PictureModel& Bar() const { return m_bar; }
  [[nodiscard]] const PictureModel& Square() const { return m_square; }

  bool Open() { return PaintBar() && ChooseOnBar(0, 0); }

  bool Resize() { return PaintBar() && ChooseOnBar(0, selectedRow); }

  bool PressOnBar(TMouseButton pressed, TShiftState held, int x, int y) {
    return !(pressed == mbLeft && held.Contains(ssLeft)) || ChooseOnBar(x, y);
  }

  bool MoveOverBar(TShiftState held, int x, int y) {
    return !held.Contains(ssLeft) || ChooseOnBar(x, y);
  }

  void PressOnSquare(TMouseButton pressed, TShiftState /*held*/, int x, int y) {
    if (pressed == mbLeft) {
      TakeFromSquare(fg, x, y);
    } else if (pressed == mbRight) {
      TakeFromSquare(bg, x, y);
    }
  }

  void MoveOverSquare(TShiftState held, int x, int y) {
    if (held.Contains(ssLeft)) {
      TakeFromSquare(fg, x, y);
    } else if (held.Contains(ssRight)) {
      TakeFromSquare(bg, x, y);
    }
  }

 private:
  static bool Over(ControlSize control, int x, int y) {
    return 0 <= x && x < control.Width && 0 <= y && y < control.Height;
  }

  void AddWork(ControlSize size) {
    constexpr std::int64_t kRowPrice = 64;
    if (size.Width > 0 && size.Height > 0) {
      m_work += std::int64_t{size.Height} * (size.Width + kRowPrice);
    }
  }

  bool PaintBar() {
    if (!m_bar.GrowToAtLeast(hueImg.Width, hueImg.Height)) {
      return false;
    }
    m_bar.Paint({hueImg.Width, hueImg.Height});
    AddWork(hueImg);
    return true;
  }

  // The row under (x, y) becomes the selected one, and the square shows the hue the bar shows
  // there; off the bar nothing changes.
  bool ChooseOnBar(int x, int y) {
    if (!Over(hueImg, x, y)) {
      return true;
    }
    if (!m_square.GrowToAtLeast(colImg.Width, colImg.Height)) {
      return false;
    }
    m_square.Paint({colImg.Width, colImg.Height, m_bar.Pixel(x, y)});
    AddWork(colImg);
    caption = nextCaption;
    ++repaints;
    selectedRow = y;
    return true;
  }

  void TakeFromSquare(TColor& swatch, int x, int y) const {
    if (Over(colImg, x, y)) {
      swatch = m_square.Pixel(x, y);
    }
  }

  PictureModel m_bar;
  PictureModel m_square;
  std::int64_t m_work = 0;
};

}  // namespace huepick::testing
