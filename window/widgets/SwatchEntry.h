// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>

namespace huepick {

class SwatchPanel;

// An entry of `swatch`'s menu that shows `keys`. The swatch never has the
// focus: the keys act through a window shortcut (AddWindowShortcut), which
// acts when the entry is disabled too. `run` runs in `receiver`'s lifetime.
QAction& AddSwatchEntry(SwatchPanel& swatch, const QString& text, const QKeySequence& keys,
                        QObject& receiver, const std::function<void()>& run);

}  // namespace huepick
