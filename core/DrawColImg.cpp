// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <string>

#include "core/ColourSquareRows.h"
#include "core/Unit1.h"

namespace huepick {

void TMain::DrawColImg(TColor HueColor) {
  const std::uint32_t start = m_platform.GetTickCount();
  const ControlSize size = m_platform.ColImgSize();
  PictureSurface& picture = m_platform.ColImgPicture();
  picture.GrowToAtLeast(size.Width, size.Height);
  {
    // Its end orders the rows' stores before the picture is shown.
    ColourSquareRows square(HueColor, size.Width, size.Height);
    for (int r = 0; r < size.Height; ++r) {
      square.PaintRow(r, picture.ScanLine(r));
    }
  }
  // Unsigned difference, so a wrap of the counter in between still counts right.
  const auto elapsed = static_cast<std::int32_t>(m_platform.GetTickCount() - start);
  m_platform.SetLabel2Caption(std::to_string(elapsed));
  m_platform.RepaintColImg();
}

}  // namespace huepick
