// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/screenpick/PortalScreenPicker.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "core/UnitChannelColour.h"

namespace huepick {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kPickColorVersion = 2;

// Where the portal puts the Request for `token`: the caller's unique name
// without its colon, dots as underscores.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService().mid(1);
  sender.replace(u'.', u'_');
  return kPath + QStringLiteral("/request/") + sender + u'/' + token;
}

}  // namespace

PortalScreenPicker::PortalScreenPicker(QDBusConnection bus, std::chrono::milliseconds replyBound)
    : m_bus(std::move(bus)), m_unavailable(tr("Asking the desktop portal whether it can pick…")) {
  m_replyTimer.setSingleShot(true);
  m_replyTimer.setInterval(replyBound);
  connect(&m_replyTimer, &QTimer::timeout, this, &PortalScreenPicker::TimedOut);
  if (!m_bus.isConnected()) {
    m_unavailable =
        tr("Picking from the screen needs a desktop portal, and there is no session "
           "bus to reach one.");
    return;
  }
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << kScreenshot << QStringLiteral("version");
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalScreenPicker::VersionAnswered);
}

void PortalScreenPicker::VersionAnswered(QDBusPendingCallWatcher* watcher) {
  watcher->deleteLater();
  const QDBusPendingReply<QDBusVariant> reply = *watcher;
  if (reply.isError()) {
    const QDBusError::ErrorType type = reply.error().type();
    if (type == QDBusError::ServiceUnknown || type == QDBusError::NoReply ||
        type == QDBusError::Timeout || type == QDBusError::TimedOut) {
      m_unavailable = tr("Picking from the screen needs a desktop portal, and none answers.");
    } else {
      // The portal runs but found no back end for screenshots on this desktop.
      m_unavailable =
          tr("The desktop portal cannot pick colours here: it has no Screenshot "
             "back end for this desktop.");
    }
  } else if (const uint version = reply.value().variant().toUInt(); version < kPickColorVersion) {
    m_unavailable = tr("The desktop portal's Screenshot version %1 cannot pick colours; that "
                       "takes version %2.")
                        .arg(version)
                        .arg(kPickColorVersion);
  } else {
    m_unavailable.clear();
  }
  emit AvailabilityChanged();
}

void PortalScreenPicker::Pick() {
  // Unique in the process, as tokens must be for each connection.
  static unsigned requests = 0;
  const QString token = QStringLiteral("huepick%1").arg(++requests);
  // Subscribed before the call, so a Response sent at once is not missed.
  Listen(RequestPath(m_bus, token));
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
  call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalScreenPicker::PickAnswered);
  m_replyTimer.start();
}

void PortalScreenPicker::PickAnswered(QDBusPendingCallWatcher* watcher) {
  watcher->deleteLater();
  if (m_requestPath.isEmpty()) {
    return;
  }
  const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
  if (reply.isError()) {
    Fail(tr("The desktop portal refused to pick a colour: %1").arg(reply.error().message()));
    return;
  }
  // A portal older than handle tokens chooses the path itself.
  if (const QString path = reply.value().path(); path != m_requestPath) {
    Unlisten();
    Listen(path);
  }
}

void PortalScreenPicker::Listen(const QString& requestPath) {
  m_requestPath = requestPath;
  m_bus.connect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                SLOT(Responded(uint, QVariantMap)));
}

void PortalScreenPicker::Unlisten() {
  m_bus.disconnect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                   SLOT(Responded(uint, QVariantMap)));
  m_requestPath.clear();
}

void PortalScreenPicker::StopListening() {
  Unlisten();
  m_replyTimer.stop();
}

void PortalScreenPicker::Responded(uint response, const QVariantMap& results) {
  if (m_requestPath.isEmpty()) {
    return;
  }
  StopListening();
  if (response == 1) {
    emit Cancelled();
    return;
  }
  if (response != 0) {
    Fail(tr("The desktop portal could not pick a colour."));
    return;
  }
  const QVariant colour = results.value(QStringLiteral("color"));
  if (!colour.isValid()) {
    Fail(tr("The desktop portal answered without a colour."));
    return;
  }
  const auto argument = colour.value<QDBusArgument>();
  if (colour.userType() != qMetaTypeId<QDBusArgument>() ||
      argument.currentSignature() != u"(ddd)") {
    Fail(tr("The desktop portal answered with something other than three numbers (%1); the "
            "colour is left as it was.")
             .arg(colour.userType() == qMetaTypeId<QDBusArgument>() ? argument.currentSignature()
                                                                    : colour.typeName()));
    return;
  }
  double red = 0;
  double green = 0;
  double blue = 0;
  argument.beginStructure();
  argument >> red >> green >> blue;
  argument.endStructure();
  if (const std::optional<TColor> picked = UnitChannelColour(red, green, blue)) {
    emit Picked(*picked);
    return;
  }
  Fail(tr("The desktop portal answered with a colour of (%1, %2, %3), which is not three numbers "
          "from 0 to 1; the colour is left as it was.")
           .arg(red)
           .arg(green)
           .arg(blue));
}

void PortalScreenPicker::TimedOut() {
  if (m_requestPath.isEmpty()) {
    return;
  }
  // Nobody waits for it any more; tell the portal so.
  m_bus.asyncCall(
      QDBusMessage::createMethodCall(kService, m_requestPath, kRequest, QStringLiteral("Close")));
  Fail(tr("The desktop portal gave no answer within %1 seconds; the colour is left as it was.")
           .arg(m_replyTimer.interval() / 1000));
}

void PortalScreenPicker::Fail(const QString& message) {
  StopListening();
  emit Failed(message);
}

}  // namespace huepick
