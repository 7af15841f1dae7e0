// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/WindowShortcut.h"

#include <QShortcut>

namespace huepick {

void AddWindowShortcut(QWidget& window, const QKeySequence& keys, const QObject& context,
                       const std::function<void()>& action) {
  auto* shortcut = new QShortcut(keys, &window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &context, action);
}

}  // namespace huepick
