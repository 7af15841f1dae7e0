// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace huepick {

// Watches the start of the application's platform. Where no platform plugin
// can start, Qt aborts after a page of advice about reinstalling; instead the
// program ends with exit code 1 and one line on stderr that names what is
// missing and how to choose a display. Until then it holds back what the
// start prints, Qt's messages and those the display libraries write to
// stderr themselves, and gives it all to stderr once the platform is up.
class PlatformStartReport final {
 public:
  PlatformStartReport();
  ~PlatformStartReport();
  PlatformStartReport(const PlatformStartReport&) = delete;
  PlatformStartReport& operator=(const PlatformStartReport&) = delete;
  PlatformStartReport(PlatformStartReport&&) = delete;
  PlatformStartReport& operator=(PlatformStartReport&&) = delete;

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
  // Puts stderr back, with what was held back on it unless `discard`.
  void Release(bool discard);
  [[noreturn]] void Fail();

  QtMessageHandler m_previous = nullptr;
  int m_stderr = -1;
  int m_held = -1;
  // The platform plugins Qt tried, as its plugin loader named them, and
  // those of them it could not even find.
  QStringList m_tried;
  QStringList m_notFound;
  // The X11 plugin loaded and could not connect to the display.
  bool m_x11Unreachable = false;
};

}  // namespace huepick
