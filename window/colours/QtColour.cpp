// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/QtColour.h"

namespace huepick {

QColor QColorOf(TColor colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

TColor TColorOf(const QColor& colour) {
  return MakeColour(colour.red(), colour.green(), colour.blue());
}

QColor WindowBackground(const QWidget& control) {
  return control.palette().color(control.backgroundRole());
}

QColor ShownColour(const QWidget& control, TColor colour) {
  return colour == clInvalidColour ? WindowBackground(control) : QColorOf(colour);
}

}  // namespace huepick
