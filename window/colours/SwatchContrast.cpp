// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/SwatchContrast.h"

#include "window/colours/ColourClipboard.h"
#include "window/colours/ContrastText.h"
#include "window/colours/QtColour.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

SwatchContrast::SwatchContrast(SwatchPanel& foreground, SwatchPanel& background)
    : QObject(&foreground), m_foreground(foreground), m_background(background) {
  for (SwatchPanel* swatch : {&foreground, &background}) {
    connect(swatch, &SwatchPanel::ValueChanged, this, &SwatchContrast::Update);
    auto* copy = new QAction(tr("Copy contrast ratio"), swatch);
    connect(copy, &QAction::triggered, this,
            [this] { CopyToClipboard(ContrastRatioText(Contrast())); });
    swatch->addAction(copy);
  }
  Update();
}

// Of the colours shown, which for a pick off the picture is the window's background.
WcagContrast SwatchContrast::Contrast() const {
  return ContrastBetween(TColorOf(m_foreground.ShownColour()),
                         TColorOf(m_background.ShownColour()));
}

void SwatchContrast::Update() {
  Tell(m_foreground, false);
  Tell(m_background, true);
}

void SwatchContrast::Tell(SwatchPanel& swatch, bool withForeground) const {
  const QString contrast = ContrastText(Contrast(), withForeground);
  swatch.setToolTip(swatch.AccessibleValue() + u'\n' + contrast);
  // Read with the description (ValueAccessible); the colour's own change is what is announced.
  swatch.setProperty("accessibleDetail", contrast);
}

}  // namespace huepick
