// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/ColourDrag.h"

#include <QDrag>
#include <QPixmap>

#include "window/colours/ColourText.h"

namespace huepick {

std::unique_ptr<QMimeData> ColourMimeData(const QColor& colour) {
  auto data = std::make_unique<QMimeData>();
  data->setColorData(colour);
  data->setText(HexText(colour));
  return data;
}

void DragColour(QWidget& source, const QColor& colour, QPoint hotSpot) {
  QPixmap patch(source.size());
  patch.fill(colour);
  // Qt deletes the drag, and with it the data, once it is over.
  auto* drag = new QDrag(&source);
  drag->setMimeData(ColourMimeData(colour).release());
  drag->setPixmap(patch);
  drag->setHotSpot(hotSpot);
  drag->exec(Qt::CopyAction);
}

}  // namespace huepick
