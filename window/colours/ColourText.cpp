// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/ColourText.h"

#include <string>

#include "core/CssColourText.h"
#include "window/colours/QtColour.h"

namespace huepick {

namespace {

QString Written(std::string (*format)(TColor), const QColor& colour) {
  return QString::fromStdString(format(TColorOf(colour)));
}

}  // namespace

QString HexText(const QColor& colour) { return Written(HexCssText, colour); }

QString RgbText(const QColor& colour) { return Written(RgbCssText, colour); }

QString HslText(const QColor& colour) { return Written(HslCssText, colour); }

QString OklchText(const QColor& colour) { return Written(OklchCssText, colour); }

}  // namespace huepick
