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
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (className == u"huepick::SwatchPanel") {
    return new ValueAccessible(widget, QAccessible::Graphic);
  }
  if (className == u"huepick::ValueLabel") {
    return new ValueAccessible(widget, QAccessible::StaticText);
  }
  return nullptr;
}

}  // namespace huepick
