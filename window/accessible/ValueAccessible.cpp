// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/ValueAccessible.h"

#include <QVariant>
#include <QWidget>

namespace huepick {

QString ValueAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Description) {
    // What the control adds to its stored description, read when asked: a
    // change of it is no news to announce.
    const QString detail = widget()->property("accessibleDetail").toString();
    const QString stored = QAccessibleWidget::text(t);
    return detail.isEmpty() || stored.isEmpty() ? stored + detail : stored + u' ' + detail;
  }
  if (t != QAccessible::Name) {
    return QAccessibleWidget::text(t);
  }
  // The stored name says what the control is, the "accessibleValue" property what it shows.
  return QAccessibleWidget::text(t) + u' ' + widget()->property("accessibleValue").toString();
}

}  // namespace huepick
