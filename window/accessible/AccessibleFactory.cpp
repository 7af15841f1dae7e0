// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "window/accessible/PictureAccessible.h"
#include "window/accessible/PointAccessible.h"
#include "window/accessible/SpokenPoint.h"
#include "window/accessible/ValueAccessible.h"

namespace huepick {

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  if (className == u"huepick::SpokenPoint") {
    return new PointAccessible(*static_cast<SpokenPoint*>(object));
  }
  // Qt asks for every object, the application too; the four classes below are widgets.
  if (!object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  // A top-level QWidget would be a "filler"; as a frame, screen readers announce it when activated.
  if (className == u"huepick::MainWindow") {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (className == u"huepick::PictureView") {
    return new PictureAccessible(widget);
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
