// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/SwatchMenu.h"

#include "window/colours/ColourClipboard.h"
#include "window/colours/ColourText.h"

namespace huepick {

SwatchMenu::SwatchMenu(const QColor& colour, const QList<QAction*>& more, QWidget* parent)
    : QMenu(parent) {
  for (const QString& text :
       {HexText(colour), RgbText(colour), HslText(colour), OklchText(colour)}) {
    //: A context-menu entry; %1 is the text copied, "#FF8000", "rgb(255, 128, 0)",
    //: "hsl(30 100% 50%)" or "oklch(73.2% 0.186 53)".
    addAction(tr("Copy %1").arg(text), this, [text] { CopyToClipboard(text); });
  }
  addActions(more);
  setToolTipsVisible(true);
}

}  // namespace huepick
