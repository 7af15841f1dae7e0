// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/CopyShortcuts.h"

#include <QKeySequence>

#include "window/colours/ColourClipboard.h"
#include "window/colours/ColourText.h"
#include "window/widgets/SwatchEntry.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

void AddCopyShortcuts(QWidget& window, const SwatchPanel& foreground,
                      const SwatchPanel& background) {
  for (const SwatchPanel* swatch : {&foreground, &background}) {
    const QKeySequence keys = swatch == &foreground
                                  ? QKeySequence(Qt::CTRL | Qt::Key_C)
                                  : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    AddWindowShortcut(window, keys, window,
                      [swatch] { CopyToClipboard(HexText(swatch->ShownColour())); });
  }
}

}  // namespace huepick
