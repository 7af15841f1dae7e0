// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/CopyShortcuts.h"

#include "window/colours/ColourClipboard.h"
#include "window/colours/ColourText.h"
#include "window/input/WindowShortcut.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

namespace {

void AddCopyShortcut(QWidget& window, const QKeySequence& keys, const SwatchPanel& swatch) {
  AddWindowShortcut(window, keys, swatch,
                    [&swatch] { CopyToClipboard(HexText(swatch.ShownColour())); });
}

}  // namespace

void AddCopyShortcuts(QWidget& window, const SwatchPanel& foreground,
                      const SwatchPanel& background) {
  AddCopyShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_C), foreground);
  AddCopyShortcut(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), background);
}

}  // namespace huepick
