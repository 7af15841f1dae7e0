// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/ValueLabel.h"

#include <QAccessible>

namespace huepick {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {}

void ValueLabel::SetCaption(const QString& caption, const QString& value) {
  setText(caption);
  if (value == m_value) {
    return;
  }
  m_value = value;
  // The name tells the value (ValueAccessible).
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace huepick
