// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/Unit1.h"

namespace huepick {

// Turns mouse events on the two pictures into colour choices. Press handlers forward to the move
// handlers, which check bounds and buttons: on the hue bar an accepted row's pixel goes to
// DrawColImg, and on the other picture the pixel goes to SetFGColorPanelColor or
// SetBGColorPanelColor. FormResize replays the row kept in LastHueY.
std::int32_t LastHueY = 0;

namespace {

bool Inside(ControlSize size, int x, int y) {
  // Half-open: a height of 256 accepts rows 0 to 255, and a zero size accepts nothing.
  return x >= 0 && y >= 0 && x < size.Width && y < size.Height;
}

}  // namespace

void TMain::FormCreate(TObject* /*Sender*/) {
  m_platform.SetDoubleBuffered(true);
  m_platform.HueImgPicture().SetPixelFormat(pf32bit);
  m_platform.ColImgPicture().SetPixelFormat(pf32bit);
  // Must come before the simulated selection below, which reads its hue from this picture.
  DrawHueImg();
  HueImgMouseMove(this, {ssLeft}, 0, 0);
}

void TMain::FormResize(TObject* /*Sender*/) {
  DrawHueImg();
  HueImgMouseMove(this, {ssLeft}, 0, LastHueY);
}

void TMain::HueImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    HueImgMouseMove(Sender, Shift, X, Y);
  }
}

void TMain::HueImgMouseMove(TObject* /*Sender*/, TShiftState Shift, int X, int Y) {
  if (!Shift.Contains(ssLeft) || !Inside(m_platform.HueImgSize(), X, Y)) {
    return;
  }
  DrawColImg(m_platform.HueImgPicture().Pixel(X, Y));
  // Only after the render: a failed one keeps the previous row.
  LastHueY = Y;
}

void TMain::ColImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState /*Shift*/, int X,
                            int Y) {
  // The button just pressed alone decides the swatch.
  if (Button == mbLeft) {
    ColImgMouseMove(Sender, {ssLeft}, X, Y);
  } else if (Button == mbRight) {
    ColImgMouseMove(Sender, {ssRight}, X, Y);
  }
}

void TMain::ColImgMouseMove(TObject* /*Sender*/, TShiftState Shift, int X, int Y) {
  if (!Inside(m_platform.ColImgSize(), X, Y)) {
    return;
  }
  // Left wins when both buttons are held.
  if (Shift.Contains(ssLeft)) {
    m_platform.SetFGColorPanelColor(m_platform.ColImgPicture().Pixel(X, Y));
  } else if (Shift.Contains(ssRight)) {
    m_platform.SetBGColorPanelColor(m_platform.ColImgPicture().Pixel(X, Y));
  }
}

}  // namespace huepick
