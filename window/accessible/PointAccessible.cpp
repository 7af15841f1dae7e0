// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/PointAccessible.h"

#include <QAccessible>
#include <QWidget>

namespace huepick {

QAccessibleInterface* PointAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(&m_point.Square());
}

QAccessibleInterface* PointAccessible::child(int /*index*/) const { return nullptr; }

int PointAccessible::childCount() const { return 0; }

int PointAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const { return -1; }

QString PointAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return m_point.Name();
    case QAccessible::Description:
      return m_point.Description();
    default:
      return {};
  }
}

void PointAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect PointAccessible::rect() const { return m_point.ScreenRect(); }

QAccessible::Role PointAccessible::role() const { return QAccessible::Graphic; }

QAccessible::State PointAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.focused = m_point.HasFocus();
  state.invisible = !m_point.Square().isVisible();
  return state;
}

QWindow* PointAccessible::window() const { return m_point.Square().window()->windowHandle(); }

}  // namespace huepick
