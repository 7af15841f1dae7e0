// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QKeySequence>
#include <QObject>
#include <QWidget>

namespace huepick {

// Runs `action` on `keys` anywhere in `window`: no control takes the focus, so the
// window's keys belong to it as a whole. The shortcut lives as long as `context`.
void AddWindowShortcut(QWidget& window, const QKeySequence& keys, const QObject& context,
                       const std::function<void()>& action);

}  // namespace huepick
