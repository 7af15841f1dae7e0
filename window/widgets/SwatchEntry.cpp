// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/SwatchEntry.h"

#include "window/widgets/SwatchPanel.h"

namespace huepick {

QAction& AddSwatchEntry(SwatchPanel& swatch, const QString& text, const QKeySequence& keys,
                        QObject& receiver, const std::function<void()>& run) {
  auto* entry = new QAction(text, &swatch);
  entry->setShortcut(keys);
  entry->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(entry, &QAction::triggered, &receiver, run);
  swatch.addAction(entry);
  return *entry;
}

}  // namespace huepick
