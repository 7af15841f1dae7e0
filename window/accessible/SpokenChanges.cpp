// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/SpokenChanges.h"

#include "core/Unit1.h"
#include "window/colours/ColourText.h"
#include "window/colours/QtColour.h"

namespace huepick {

SpokenChanges::SpokenChanges(PickerPlatform& platform, SpokenPoint& point, SwatchPanel& foreground,
                             SwatchPanel& background)
    : QObject(&point), m_platform(platform), m_point(point), m_hue(SelectedHue()) {
  connect(&foreground, &SwatchPanel::ValueChanged, this,
          //: Said when the foreground colour changes; %1 is "#RRGGBB".
          [this](const QString& value) { m_point.Say(tr("Foreground %1").arg(value)); });
  connect(&background, &SwatchPanel::ValueChanged, this,
          //: Said when the background colour changes; %1 is "#RRGGBB".
          [this](const QString& value) { m_point.Say(tr("Background %1").arg(value)); });
}

void SpokenChanges::HandlerRan() {
  const std::optional<Hue> hue = SelectedHue();
  if (!hue || hue == m_hue) {
    return;
  }
  m_hue = hue;
  //: Said when another hue is selected: %1 is its row on the bar, from 0 at the top, %2 "#RRGGBB".
  m_point.Say(tr("Hue %1 %2").arg(hue->row).arg(HexText(QColorOf(hue->colour))));
}

void SpokenChanges::PointMoved(QPoint devicePixel) { m_point.Say(HexAt(devicePixel)); }

// The row last selected and the bar's colour there, while the bar reaches it.
std::optional<SpokenChanges::Hue> SpokenChanges::SelectedHue() const {
  const ControlSize bar = m_platform.HueImgSize();
  if (bar.Width <= 0 || LastHueY < 0 || LastHueY >= bar.Height) {
    return std::nullopt;
  }
  return Hue{LastHueY, m_platform.HueImgPicture().Pixel(0, LastHueY)};
}

QString SpokenChanges::HexAt(QPoint devicePixel) const {
  return HexText(ShownColour(m_point.Square(),
                             m_platform.ColImgPicture().Pixel(devicePixel.x(), devicePixel.y())));
}

}  // namespace huepick
