#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "ValueAccessible.h"

namespace huepick {

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  // Qt asks for every object, the application too; all four classes below are widgets.
  if (!object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  // A top-level QWidget would be a "filler"; as a frame, screen readers announce it when activated.
  if (className == u"huepick::MainWindow") {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (className == u"huepick::PictureView") {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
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
