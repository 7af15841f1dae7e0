// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

#include <QObject>
#include <QPoint>
#include <QString>

#include "core/PickerPlatform.h"
#include "core/TColor.h"
#include "window/accessible/SpokenPoint.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

// What the picker says through the point, short and once per change: each
// new swatch colour, whatever set it ("Foreground #1A2B3C"), the colour at
// the point as the keys move it ("#1A2B3C"), and the hue when the selection
// lands on another row or colour ("Hue 100 #FF00AA").
class SpokenChanges final : public QObject {
  Q_OBJECT

 public:
  SpokenChanges(PickerPlatform& platform, SpokenPoint& point, SwatchPanel& foreground,
                SwatchPanel& background);

  // After a handler has run: says the hue if the selection changed it.
  void HandlerRan();
  // The keys moved the point to `devicePixel` of the square.
  void PointMoved(QPoint devicePixel);

 private:
  struct Hue {
    std::int32_t row;
    TColor colour;
    friend bool operator==(const Hue&, const Hue&) = default;
  };

  [[nodiscard]] std::optional<Hue> SelectedHue() const;
  [[nodiscard]] QString HexAt(QPoint devicePixel) const;

  PickerPlatform& m_platform;
  SpokenPoint& m_point;
  std::optional<Hue> m_hue;
};

}  // namespace huepick
