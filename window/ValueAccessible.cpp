#include "ValueAccessible.h"

#include <QVariant>
#include <QWidget>

namespace huepick {

QString ValueAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) {
    return widget()->property("accessibleValue").toString();
  }
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* ValueAccessibleFactory(const QString& className, QObject* object) {
  // Both classes are widgets, so the object is one when the name matches.
  if (className == u"huepick::SwatchPanel") {
    return new ValueAccessible(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  if (className == u"huepick::ValueLabel") {
    return new ValueAccessible(static_cast<QWidget*>(object), QAccessible::StaticText);
  }
  return nullptr;
}

}  // namespace huepick
