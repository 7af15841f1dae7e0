// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/ColourText.h"

namespace huepick {

QString HexText(const QColor& colour) { return colour.name(QColor::HexRgb).toUpper(); }

QString RgbText(const QColor& colour) {
  return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

}  // namespace huepick
