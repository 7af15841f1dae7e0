#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "PickerPlatform.h"
#include "PictureModel.h"
#include "TColor.h"
#include "TShiftState.h"

namespace huepick::testing {

// What the picker's visible state must be after each event, restated from
// the rules of selection and picking, with the pictures' pixels taken from
// the exact model. Each event answers false where the picker must fail
// because a picture could not grow.
class PickerModel {
 public:
  PickerModel(std::size_t hueMaxPixels, std::size_t colMaxPixels)
      : m_bar(hueMaxPixels, ModelBarPixel), m_square(colMaxPixels, ModelSquarePaintingPixel) {}

  ControlSize hueImg;
  ControlSize colImg;
  std::int32_t lastHueY = 0;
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

  bool FormCreate() { return DrawHueImg() && SelectHue({ssLeft}, 0, 0); }

  bool FormResize() { return DrawHueImg() && SelectHue({ssLeft}, 0, lastHueY); }

  bool HueImgMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    return button != mbLeft || SelectHue(shift, x, y);
  }

  bool HueImgMouseMove(TShiftState shift, int x, int y) { return SelectHue(shift, x, y); }

  void ColImgMouseDown(TMouseButton button, int x, int y) {
    if (button == mbLeft) {
      ColImgMouseMove({ssLeft}, x, y);
    } else if (button == mbRight) {
      ColImgMouseMove({ssRight}, x, y);
    }
  }

  void ColImgMouseMove(TShiftState shift, int x, int y) {
    if (!Inside(colImg, x, y)) {
      return;
    }
    if (shift.Contains(ssLeft)) {
      fg = m_square.Pixel(x, y);
    } else if (shift.Contains(ssRight)) {
      bg = m_square.Pixel(x, y);
    }
  }

 private:
  static bool Inside(ControlSize size, int x, int y) {
    return x >= 0 && y >= 0 && x < size.Width && y < size.Height;
  }

  void AddWork(ControlSize size) {
    constexpr std::int64_t kRowPrice = 64;
    if (size.Width > 0 && size.Height > 0) {
      m_work += std::int64_t{size.Height} * (size.Width + kRowPrice);
    }
  }

  bool DrawHueImg() {
    if (!m_bar.GrowToAtLeast(hueImg.Width, hueImg.Height)) {
      return false;
    }
    m_bar.Paint({hueImg.Width, hueImg.Height});
    AddWork(hueImg);
    return true;
  }

  bool SelectHue(TShiftState shift, int x, int y) {
    if (!shift.Contains(ssLeft) || !Inside(hueImg, x, y)) {
      return true;
    }
    const TColor hue = m_bar.Pixel(x, y);
    if (!m_square.GrowToAtLeast(colImg.Width, colImg.Height)) {
      return false;
    }
    m_square.Paint({colImg.Width, colImg.Height, hue});
    AddWork(colImg);
    caption = nextCaption;
    ++repaints;
    lastHueY = y;
    return true;
  }

  PictureModel m_bar;
  PictureModel m_square;
  std::int64_t m_work = 0;
};

}  // namespace huepick::testing
