// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/SpokenPoint.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

#include "window/accessible/DescriptionChange.h"
#include "window/geometry/DeviceGeometry.h"

namespace huepick {

SpokenPoint::SpokenPoint(PictureView& square) : QObject(&square), m_square(square) {
  setObjectName(QStringLiteral("ColImgPoint"));
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SpokenPoint::FocusWindowChanged);
}

QString SpokenPoint::Name() {
  //: The accessible name of the keys' point on the colour square.
  return tr("Point");
}

QString SpokenPoint::Description() const {
  if (!m_said.isEmpty()) {
    return m_said;
  }
  //: What the point says before anything was picked: how the keys work.
  return tr(
      "Arrow keys move the point, Enter takes the foreground colour there, Shift+Enter the "
      "background colour; Page Up and Page Down choose the hue.");
}

QRect SpokenPoint::ScreenRect() const {
  const qreal ratio = m_square.devicePixelRatioF();
  const QPointF device = DeviceRect(m_square).topLeft() + m_devicePixel;
  const QPointF inWindow = device / ratio;
  const QPoint topLeft = m_square.window()->mapToGlobal(inWindow.toPoint());
  return {topLeft, QSize(1, 1)};
}

bool SpokenPoint::HasFocus() const { return m_square.isActiveWindow(); }

void SpokenPoint::Say(const QString& text) {
  if (text == m_said) {
    return;
  }
  m_said = text;
  emit Said(text);
  if (QAccessible::isActive()) {
    TellDescriptionChanged(*QAccessible::queryAccessibleInterface(this));
  }
}

void SpokenPoint::FocusWindowChanged() {
  // Back in the window, after another window or a menu of its own: the
  // point takes the accessibility focus again.
  if (QAccessible::isActive() && HasFocus() && QGuiApplication::focusWindow() != nullptr &&
      QGuiApplication::focusWindow() == m_square.window()->windowHandle()) {
    QAccessibleEvent event(QAccessible::queryAccessibleInterface(this), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace huepick
