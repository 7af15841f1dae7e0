// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include <QColor>
#include <QMimeData>
#include <QPoint>
#include <QWidget>

namespace huepick {

// What a dragged colour carries, as colour buttons offer it: the colour as
// application/x-color and "#RRGGBB" as text.
[[nodiscard]] std::unique_ptr<QMimeData> ColourMimeData(const QColor& colour);

// Drags `colour` out of `source` under a patch of the colour the size of
// `source`, held at `hotSpot`. Returns once the drop or the cancel is done.
void DragColour(QWidget& source, const QColor& colour, QPoint hotSpot);

}  // namespace huepick
