// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QWidget>

#include "core/PickerPlatform.h"
#include "core/TColor.h"

namespace huepick {

class SwatchPanel;

// X swaps the two swatches' colours and D gives them back the colours the
// stored window description gave them, as window shortcuts and as entries
// of both swatches' menus; through the same swatch setters a pick uses.
class SwatchExchange final : public QObject {
  Q_OBJECT

 public:
  // Made while the swatches still hold their stored colours.
  SwatchExchange(QWidget& window, PickerPlatform& platform, SwatchPanel& foreground,
                 SwatchPanel& background);

 private:
  void Swap();
  void Reset();

  PickerPlatform& m_platform;
  SwatchPanel& m_foreground;
  SwatchPanel& m_background;
  TColor m_storedForeground;
  TColor m_storedBackground;
};

}  // namespace huepick
