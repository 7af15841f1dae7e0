// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleObject>

#include "window/accessible/SpokenPoint.h"

namespace huepick {

// The keys' point, a child of the colour square: an image that is focused
// while its window is active, named "Point", whose description is what the
// picker said last.
class PointAccessible final : public QAccessibleObject {
 public:
  explicit PointAccessible(SpokenPoint& point) : QAccessibleObject(&point), m_point(point) {}

  [[nodiscard]] QAccessibleInterface* parent() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int childCount() const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
  [[nodiscard]] QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  [[nodiscard]] QRect rect() const override;
  [[nodiscard]] QAccessible::Role role() const override;
  [[nodiscard]] QAccessible::State state() const override;
  [[nodiscard]] QWindow* window() const override;

 private:
  SpokenPoint& m_point;
};

}  // namespace huepick
