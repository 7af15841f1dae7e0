#include "ValueLabel.h"

#include <QAccessible>

namespace huepick {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {}

void ValueLabel::SetCaption(const QString& caption, const QString& value) {
  setText(caption);
  if (value == m_value) {
    return;
  }
  m_value = value;
  QAccessibleValueChangeEvent event(this, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace huepick
