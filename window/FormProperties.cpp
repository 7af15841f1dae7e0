// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/FormProperties.h"

#include <QLabel>

namespace huepick {

void ApplyFormProperties(QWidget& form) {
  QFont font = form.font();
  font.setPixelSize(form.property("fontPixelSize").toInt());
  form.setFont(font);
  for (QLabel* label : form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // Clicks on a label belong to the window, as they would with no label there.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (label->property("autoSize").toBool()) {
      label->adjustSize();
    }
  }
  // The stored position is the frame's corner, used as it is: not moved onto a monitor.
  form.move(form.property("framePosition").toPoint());
}

}  // namespace huepick
