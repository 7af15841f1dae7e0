// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include "core/TColor.h"

namespace huepick {

// Takes one colour from anywhere on the screen, the way the display system
// allows: the X server's own pixels, or a desktop portal on Wayland.
class ScreenPicker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Empty while a pick can start; otherwise why not, in words for the user.
  [[nodiscard]] virtual QString Unavailable() const = 0;

  // Starts a pick that ends in exactly one of the three signals below.
  virtual void Pick() = 0;

 signals:
  // The colour with a top byte of 0.
  void Picked(huepick::TColor colour);
  void Cancelled();
  // What went wrong, in words for the user.
  void Failed(const QString& message);
  void AvailabilityChanged();
};

}  // namespace huepick
