#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace huepick {

// Tells the "accessibleValue" property of a swatch or a value label as the
// control's accessible value.
class ValueAccessible final : public QAccessibleWidget {
 public:
  ValueAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  [[nodiscard]] QString text(QAccessible::Text t) const override;
};

// For QAccessible::installFactory.
QAccessibleInterface* ValueAccessibleFactory(const QString& className, QObject* object);

}  // namespace huepick
