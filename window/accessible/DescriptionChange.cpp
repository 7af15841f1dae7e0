// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/DescriptionChange.h"

#include <QAccessible>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace huepick {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void TellDescriptionChanged(QAccessibleInterface& accessible) {
  QAccessibleEvent event(&accessible, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

#else

void TellDescriptionChanged(QAccessibleInterface& accessible) {
  // The bridge's connection, its objects' paths and its events' form, as Qt
  // has them on the bus.
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) {
    return;
  }
  const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
  QDBusArgument root;
  root.beginStructure();
  root << bus.baseService() << QDBusObjectPath(prefix + QStringLiteral("root"));
  root.endStructure();
  QDBusMessage signal = QDBusMessage::createSignal(
      prefix + QString::number(QAccessible::uniqueId(&accessible)),
      QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  signal << QStringLiteral("accessible-description") << 0 << 0
         << QVariant::fromValue(QDBusVariant(accessible.text(QAccessible::Description)))
         << QVariant::fromValue(root);
  bus.send(signal);
}

#endif

}  // namespace huepick
