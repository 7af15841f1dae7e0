// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ValueAccessible.h"

#include <QVariant>
#include <QWidget>

namespace huepick {

QString ValueAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) {
    return QAccessibleWidget::text(t);
  }
  // The stored name says what the control is, the "accessibleValue" property what it shows.
  return QAccessibleWidget::text(t) + u' ' + widget()->property("accessibleValue").toString();
}

}  // namespace huepick
