// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QString>

namespace huepick {

// A one-line label that also tells assistive technology a value of its own,
// such as its number with the unit the caption leaves out.
class ValueLabel final : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString accessibleValue READ AccessibleValue)

 public:
  explicit ValueLabel(QWidget* parent = nullptr);

  [[nodiscard]] QString AccessibleValue() const { return m_value; }
  void SetCaption(const QString& caption, const QString& value);

 private:
  QString m_value;
};

}  // namespace huepick
