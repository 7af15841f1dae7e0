// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QColor>
#include <QList>
#include <QMenu>

namespace huepick {

// A swatch's context menu: its colour copied as "#RRGGBB", "rgb(R, G, B)",
// hsl() or oklch(), the entries naming the very text they copy, then the
// swatch's own actions, each telling in its tooltip why it is disabled.
class SwatchMenu final : public QMenu {
  Q_OBJECT

 public:
  SwatchMenu(const QColor& colour, const QList<QAction*>& more, QWidget* parent);
};

}  // namespace huepick
