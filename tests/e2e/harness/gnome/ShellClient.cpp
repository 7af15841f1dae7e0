// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The tests' hands and eyes on GNOME: a client of the shell's session bus
// that holds a remote desktop session of mutter, with a screen cast of the
// monitor that its pointer positions are given on, and the bus name
// org.gnome.Screenshot, to which the shell grants its screenshots. It takes
// one command per line on descriptor 3 and answers on the same descriptor,
// "ok" (with a result) once the shell has taken the call, else "error" and
// why:
//   move X Y          the pointer to (X, Y) of the monitor, in device pixels
//   press CODE        a button, by its Linux event code (BTN_LEFT is 272)
//   release CODE
//   keydown KEYSYM    a key, by its X keysym
//   keyup KEYSYM
//   shot X Y W H PATH what a logical rectangle shows, as PNG
//   eval SCRIPT       the script's value in the shell, as JSON

#include <cstdio>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

#include "CommandLoop.h"

namespace {

constexpr const char* kRemoteDesktop = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kRemoteDesktopSession = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr const char* kScreenCast = "org.gnome.Mutter.ScreenCast";

class Shell {
 public:
  explicit Shell(QDBusConnection bus) : m_bus(std::move(bus)) {}

  // An error's text, empty once the session runs.
  QString StartRemoteDesktop() {
    QDBusMessage reply = Call(kRemoteDesktop, "/org/gnome/Mutter/RemoteDesktop", kRemoteDesktop,
                              "CreateSession", {});
    if (reply.type() == QDBusMessage::ErrorMessage) {
      return reply.errorMessage();
    }
    m_session = reply.arguments().value(0).value<QDBusObjectPath>().path();
    reply = Call(kRemoteDesktop, m_session, "org.freedesktop.DBus.Properties", "Get",
                 {QString(kRemoteDesktopSession), QString("SessionId")});
    const QString id = reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    reply = Call(kScreenCast, "/org/gnome/Mutter/ScreenCast", kScreenCast, "CreateSession",
                 {QVariantMap{{"remote-desktop-session-id", id}}});
    if (reply.type() == QDBusMessage::ErrorMessage) {
      return reply.errorMessage();
    }
    const QString cast = reply.arguments().value(0).value<QDBusObjectPath>().path();
    // The primary monitor, the only one.
    reply = Call(kScreenCast, cast, QString(kScreenCast) + ".Session", "RecordMonitor",
                 {QString(), QVariantMap{}});
    if (reply.type() == QDBusMessage::ErrorMessage) {
      return reply.errorMessage();
    }
    m_stream = reply.arguments().value(0).value<QDBusObjectPath>().path();
    reply = Call(kRemoteDesktop, m_session, kRemoteDesktopSession, "Start", {});
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage() : QString();
  }

  // Its answer line.
  std::string Apply(const std::string& line) {
    double x = 0;
    double y = 0;
    unsigned code = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    char path[4096] = {};
    QDBusMessage reply;
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
      reply = Input("NotifyPointerMotionAbsolute", {m_stream, x, y});
    } else if (std::sscanf(line.c_str(), "press %u", &code) == 1) {
      reply = Input("NotifyPointerButton", {static_cast<int>(code), true});
    } else if (std::sscanf(line.c_str(), "release %u", &code) == 1) {
      reply = Input("NotifyPointerButton", {static_cast<int>(code), false});
    } else if (std::sscanf(line.c_str(), "keydown %u", &code) == 1) {
      reply = Input("NotifyKeyboardKeysym", {code, true});
    } else if (std::sscanf(line.c_str(), "keyup %u", &code) == 1) {
      reply = Input("NotifyKeyboardKeysym", {code, false});
    } else if (std::sscanf(line.c_str(), "shot %d %d %d %d %4095s", &left, &top, &width, &height,
                           path) == 5) {
      reply = Call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                   "org.gnome.Shell.Screenshot", "ScreenshotArea",
                   {left, top, width, height, false, QString(path)});
      if (reply.type() != QDBusMessage::ErrorMessage && !reply.arguments().value(0).toBool()) {
        return "error the shell took no screenshot";
      }
    } else if (line.rfind("eval ", 0) == 0) {
      reply = Call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                   {QString::fromStdString(line.substr(5))});
      if (reply.type() != QDBusMessage::ErrorMessage) {
        const QString value = reply.arguments().value(1).toString().simplified();
        return (reply.arguments().value(0).toBool() ? "ok " : "error ") + value.toStdString();
      }
    } else {
      return "error unknown command";
    }
    if (reply.type() == QDBusMessage::ErrorMessage) {
      return "error " + reply.errorMessage().simplified().toStdString();
    }
    return "ok";
  }

 private:
  QDBusMessage Input(const char* method, const QVariantList& arguments) {
    return Call(kRemoteDesktop, m_session, kRemoteDesktopSession, method, arguments);
  }

  QDBusMessage Call(const QString& service, const QString& path, const QString& interface,
                    const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return m_bus.call(call, QDBus::Block, 10000);
  }

  QDBusConnection m_bus;
  QString m_session;
  QString m_stream;
};

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    std::fprintf(stderr, "no session bus: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }
  if (!bus.registerService("org.gnome.Screenshot")) {
    std::fprintf(stderr, "the name org.gnome.Screenshot is taken\n");
    return 1;
  }
  Shell shell(bus);
  if (const QString error = shell.StartRemoteDesktop(); !error.isEmpty()) {
    std::fprintf(stderr, "no remote desktop session: %s\n", qPrintable(error));
    return 1;
  }
  if (!huepick::wayland::Reply("ready")) {
    return 1;
  }
  return huepick::wayland::ServeCommands(
             [&](const std::string& line) { return std::optional<std::string>(shell.Apply(line)); })
             ? 0
             : 1;
}
