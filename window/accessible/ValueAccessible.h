// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace huepick {

// A control whose accessible name ends in the value it shows, "Foreground
// colour #1A2B3C" or "Render time 12 ms": Qt's AT-SPI bridge passes on no
// text value for an image or a label, and the name is what every screen
// reader speaks. The control raises NameChanged when that value changes.
// Its "accessibleDetail" property, if any, follows the stored description.
class ValueAccessible final : public QAccessibleWidget {
 public:
  ValueAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  [[nodiscard]] QString text(QAccessible::Text t) const override;
};

}  // namespace huepick
