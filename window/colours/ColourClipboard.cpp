// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/ColourClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huepick {

void CopyToClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) {
    clipboard->setText(text, QClipboard::Selection);
  }
}

}  // namespace huepick
