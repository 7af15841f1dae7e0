#include "ValueAccessible.h"

#include <QVariant>
#include <QWidget>

namespace huepick {

QString ValueAccessible::text(QAccessible::Text t) const {
  const QString text = QAccessibleWidget::text(t);
  if (t != QAccessible::Name) {
    return text;
  }
  // The stored name says what the control is, the "accessibleValue" property what it shows.
  return text + u' ' + widget()->property("accessibleValue").toString();
}

}  // namespace huepick
