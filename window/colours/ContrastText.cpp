// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/ContrastText.h"

#include <QCoreApplication>

namespace huepick {

namespace {

QString LevelsText(const WcagContrast& contrast) {
  if (contrast.normalText == WcagLevel::AAA) {
    return QStringLiteral("AAA");
  }
  if (contrast.normalText == WcagLevel::AA) {
    //: The WCAG 2 levels a contrast reaches: AA for normal text, AAA for large text.
    return QCoreApplication::translate("ContrastText", "AA (AAA for large text)");
  }
  if (contrast.largeText == WcagLevel::AA) {
    return QCoreApplication::translate("ContrastText", "AA for large text only");
  }
  return QCoreApplication::translate("ContrastText", "fails AA");
}

}  // namespace

QString ContrastRatioText(const WcagContrast& contrast) {
  const int whole = contrast.tenths / 10;
  const int tenth = contrast.tenths % 10;
  return tenth == 0 ? QStringLiteral("%1:1").arg(whole)
                    : QStringLiteral("%1.%2:1").arg(whole).arg(tenth);
}

QString ContrastText(const WcagContrast& contrast, bool withForeground) {
  //: %1 is the ratio such as "4.6:1", %2 the WCAG 2 levels it reaches.
  const QString text =
      withForeground
          ? QCoreApplication::translate("ContrastText", "Contrast with foreground %1 — %2")
          : QCoreApplication::translate("ContrastText", "Contrast with background %1 — %2");
  return text.arg(ContrastRatioText(contrast), LevelsText(contrast));
}

}  // namespace huepick
