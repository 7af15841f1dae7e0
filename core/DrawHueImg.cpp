// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/HueRowColour.h"
#include "core/Unit1.h"

namespace huepick {

// Paints the hue picture as one horizontal line per row, coloured by HueRowColour from the row and
// the height, after growing the picture to fit.
void TMain::DrawHueImg() {
  const ControlSize size = m_platform.HueImgSize();
  PictureSurface& picture = m_platform.HueImgPicture();
  picture.GrowToAtLeast(size.Width, size.Height);
  for (int y = 0; y < size.Height; ++y) {
    picture.SetPenColor(HueRowColour(y, size.Height));
    picture.MoveTo(0, y);
    picture.LineTo(size.Width, y);
  }
}

}  // namespace huepick
