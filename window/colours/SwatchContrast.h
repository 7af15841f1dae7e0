// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QObject>
#include <QString>

#include "core/WcagContrast.h"

namespace huepick {

class SwatchPanel;

// Keeps each swatch's tooltip and accessible description telling the WCAG 2
// contrast between the two, and gives each menu "Copy contrast ratio".
class SwatchContrast final : public QObject {
  Q_OBJECT

 public:
  SwatchContrast(SwatchPanel& foreground, SwatchPanel& background);

  [[nodiscard]] WcagContrast Contrast() const;

 private:
  void Update();
  void Tell(SwatchPanel& swatch, bool withForeground) const;

  SwatchPanel& m_foreground;
  SwatchPanel& m_background;
};

}  // namespace huepick
