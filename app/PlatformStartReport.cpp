// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "app/PlatformStartReport.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

namespace huepick {

namespace {

PlatformStartReport* g_active = nullptr;

void WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      return;
    }
    done += written;
  }
}

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString NotLoaded(const QString& plugin) {
  return QStringLiteral("the Qt platform plugin %1 cannot be loaded").arg(Quoted(plugin));
}

// Why `plugin`, which Qt found, did not start, as far as the environment tells.
QString WhyNotStarted(const QString& plugin, bool x11Unreachable) {
  if (plugin.startsWith(QLatin1String("xcb"))) {
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
      return QStringLiteral("DISPLAY is not set, so there is no X11 display");
    }
    if (x11Unreachable) {
      return QStringLiteral("the X11 display %1 cannot be reached").arg(Quoted(display));
    }
  } else if (plugin.startsWith(QLatin1String("wayland"))) {
    // libwayland takes the socket it was given, or WAYLAND_DISPLAY's, or wayland-0.
    if (qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
      const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
      if (display.isEmpty()) {
        return QStringLiteral("WAYLAND_DISPLAY is not set, so there is no Wayland display");
      }
      return QStringLiteral("the Wayland display %1 cannot be reached").arg(Quoted(display));
    }
  }
  return NotLoaded(plugin);
}

// The first name in double quotes in a message of Qt's plugin loader.
QString QuotedName(const QString& message) {
  const qsizetype open = message.indexOf(QLatin1Char('"'));
  const qsizetype close = open < 0 ? -1 : message.indexOf(QLatin1Char('"'), open + 1);
  return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

}  // namespace

PlatformStartReport::PlatformStartReport() {
  m_previous = qInstallMessageHandler(&PlatformStartReport::Handle);
  g_active = this;
  // Held in memory: a failed start discards it, so no file is left behind.
  m_held = ::memfd_create("huepick-start", MFD_CLOEXEC);
  m_stderr = m_held < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (m_stderr < 0 || ::dup2(m_held, STDERR_FILENO) < 0) {
    Release(true);
  }
}

PlatformStartReport::~PlatformStartReport() {
  qInstallMessageHandler(m_previous);
  g_active = nullptr;
  Release(false);
}

void PlatformStartReport::Release(bool discard) {
  if (m_stderr >= 0) {
    std::fflush(stderr);
    ::dup2(m_stderr, STDERR_FILENO);
    ::close(m_stderr);
    m_stderr = -1;
  }
  if (m_held < 0) {
    return;
  }
  if (!discard) {
    std::array<char, 4096> chunk{};
    ::lseek(m_held, 0, SEEK_SET);
    for (ssize_t got = 0; (got = ::read(m_held, chunk.data(), chunk.size())) > 0;) {
      WriteAll(STDERR_FILENO, QByteArray(chunk.data(), got));
    }
  }
  ::close(m_held);
  m_held = -1;
}

void PlatformStartReport::Handle(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
  PlatformStartReport& self = *g_active;
  const QLatin1String category(context.category != nullptr ? context.category : "");
  if (category == QLatin1String("qt.qpa.plugin")) {
    const QString name = QuotedName(message);
    if (!name.isEmpty() && !self.m_tried.contains(name)) {
      self.m_tried.append(name);
    }
    if (message.startsWith(QLatin1String("Could not find"))) {
      self.m_notFound.append(name);
    }
  } else if (category == QLatin1String("qt.qpa.xcb")) {
    self.m_x11Unreachable = true;
  }
  if (type == QtFatalMsg) {
    self.Fail();
  }
  // In order with what the display libraries write to stderr themselves.
  WriteAll(STDERR_FILENO,
           (qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toLocal8Bit());
}

void PlatformStartReport::Fail() {
  QStringList reasons;
  for (const QString& plugin : m_tried) {
    reasons.append(m_notFound.contains(plugin) ? NotLoaded(plugin)
                                               : WhyNotStarted(plugin, m_x11Unreachable));
  }
  if (reasons.isEmpty()) {
    reasons.append(QStringLiteral("no Qt platform plugin could start"));
  }
  Release(true);
  const QString line =
      QStringLiteral(
          "huepick: cannot open a window: %1. Set DISPLAY for X11 or WAYLAND_DISPLAY for "
          "Wayland, and choose with QT_QPA_PLATFORM=xcb or QT_QPA_PLATFORM=wayland.\n")
          .arg(reasons.join(QStringLiteral("; ")));
  WriteAll(STDERR_FILENO, line.toLocal8Bit());
  std::fflush(stdout);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace huepick
