// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// A desktop portal back end for the tests: org.freedesktop.impl.portal.Screenshot
// (and the Access interface xdg-desktop-portal asks for beside it) on the bus
// of DBUS_SESSION_BUS_ADDRESS, under the name given as the first argument.
// How it answers the next PickColor is the second argument, or what was set
// over the bus since with org.huepick.test.Control.Answer(s how), one of:
//   "colour R G B"  the three doubles as given (NaN, inf and out of range too)
//   "two R G"       a colour of two doubles, "(dd)"
//   "text"          a colour given as the string "#FF0000"
//   "empty"         success with no colour
//   "cancel"        response 1, "fail" response 2
//   "error"         a D-Bus error instead of a reply
//   "never"         no reply at all
#include <cstdio>
#include <utility>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>

namespace {

struct ThreeDoubles {
  double a = 0;
  double b = 0;
  double c = 0;
};

struct TwoDoubles {
  double a = 0;
  double b = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ThreeDoubles& value) {
  argument.beginStructure();
  argument << value.a << value.b << value.c;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ThreeDoubles& value) {
  argument.beginStructure();
  argument >> value.a >> value.b >> value.c;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const TwoDoubles& value) {
  argument.beginStructure();
  argument << value.a << value.b;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TwoDoubles& value) {
  argument.beginStructure();
  argument >> value.a >> value.b;
  argument.endStructure();
  return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ThreeDoubles)
Q_DECLARE_METATYPE(TwoDoubles)

namespace {

const QString kScreenshot = QStringLiteral("org.freedesktop.impl.portal.Screenshot");
const QString kAccess = QStringLiteral("org.freedesktop.impl.portal.Access");
const QString kControl = QStringLiteral("org.huepick.test.Control");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

class Backend final : public QDBusVirtualObject {
 public:
  [[nodiscard]] QString introspect(const QString& /*path*/) const override {
    return QStringLiteral(
        "<interface name=\"org.freedesktop.impl.portal.Screenshot\">"
        "<method name=\"PickColor\"><arg type=\"o\" direction=\"in\"/>"
        "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"u\" direction=\"out\"/>"
        "<arg type=\"a{sv}\" direction=\"out\"/></method>"
        "<property name=\"version\" type=\"u\" access=\"read\"/></interface>"
        "<interface name=\"org.huepick.test.Control\"><method name=\"Answer\">"
        "<arg type=\"s\" direction=\"in\"/></method></interface>");
  }

  explicit Backend(QString answer) : m_answer(std::move(answer)) {}

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QString& interface = message.interface();
    const QString& member = message.member();
    if (interface == kControl && member == u"Answer") {
      m_answer = message.arguments().value(0).toString();
      connection.send(message.createReply());
    } else if (interface == kProperties && member == u"GetAll") {
      QVariantMap properties;
      if (message.arguments().value(0).toString() == kScreenshot) {
        properties.insert(QStringLiteral("version"), QVariant::fromValue(2U));
      }
      connection.send(message.createReply(QVariant::fromValue(properties)));
    } else if (interface == kProperties && member == u"Get") {
      connection.send(
          message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(2U)))));
    } else if (interface == kScreenshot && member == u"PickColor") {
      std::fprintf(stderr, "PickColor answered with \"%s\"\n", qPrintable(m_answer));
      PickColor(message, connection);
    } else if (interface == kAccess && member == u"AccessDialog") {
      connection.send(message.createReply({QVariant::fromValue(0U), QVariantMap()}));
    } else if (member == u"Close") {
      connection.send(message.createReply());
    } else {
      connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
    }
    return true;
  }

 private:
  void PickColor(const QDBusMessage& message, const QDBusConnection& connection) const {
    const QStringList words = m_answer.split(u' ', Qt::SkipEmptyParts);
    const QString how = words.value(0);
    const auto number = [&](int i) { return words.value(i).toDouble(); };
    const auto reply = [&](uint response, const QVariantMap& results) {
      connection.send(message.createReply({QVariant::fromValue(response), results}));
    };
    if (how == u"colour") {
      reply(0, {{QStringLiteral("color"),
                 QVariant::fromValue(ThreeDoubles{number(1), number(2), number(3)})}});
    } else if (how == u"two") {
      reply(0, {{QStringLiteral("color"), QVariant::fromValue(TwoDoubles{number(1), number(2)})}});
    } else if (how == u"text") {
      reply(0, {{QStringLiteral("color"), QStringLiteral("#FF0000")}});
    } else if (how == u"empty") {
      reply(0, {});
    } else if (how == u"cancel") {
      reply(1, {});
    } else if (how == u"fail") {
      reply(2, {});
    } else if (how == u"error") {
      connection.send(message.createErrorReply(QStringLiteral("org.huepick.test.Error.Broken"),
                                               QStringLiteral("The test back end broke.")));
    }
    // "never": no reply ever goes out.
  }

  QString m_answer;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  qDBusRegisterMetaType<ThreeDoubles>();
  qDBusRegisterMetaType<TwoDoubles>();
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BUS-NAME [ANSWER]\n", argv[0]);
    return 2;
  }
  Backend backend(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("cancel"));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &backend,
                                 QDBusConnection::SubPath) ||
      !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot serve on the session bus: %s\n",
                 qPrintable(bus.lastError().message()));
    return 1;
  }
  // The tests wait for this line before they start the portal.
  std::fprintf(stderr, "serving as %s\n", argv[1]);
  return QCoreApplication::exec();
}
