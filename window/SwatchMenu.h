// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QMenu>

namespace huepick {

// A swatch's context menu: its colour copied as "#RRGGBB" or as
// "rgb(R, G, B)", the entries naming the very text they copy.
class SwatchMenu final : public QMenu {
  Q_OBJECT

 public:
  SwatchMenu(const QColor& colour, QWidget* parent);
};

}  // namespace huepick
