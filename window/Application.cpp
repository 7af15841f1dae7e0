// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Application.h"

#include <cstdio>
#include <cstdlib>

#include <QAccessible>
#include <QIcon>

#include "AccessibleFactory.h"

namespace huepick {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Gives the X11 WM_CLASS "huepick", "huepick": Qt takes the class from the name as it is.
  setApplicationName(QStringLiteral("huepick"));
  // The installed desktop entry's id (packaging/), which is also the Wayland app id.
  setDesktopFileName(QStringLiteral(HUEPICK_APP_ID));
  setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
  // The roles and values assistive technology learns of the window's own controls.
  QAccessible::installFactory(&AccessibleFactory);
  // The user's languages: LANGUAGE's list, or else the first set of LC_ALL, LC_MESSAGES, LANG.
  UseLanguageOf(QLocale::system());
}

void Application::UseLanguageOf(const QLocale& locale) {
  removeTranslator(&m_translator);
  // Embedded by the build as :/i18n/huepick_<language>.qm.
  if (m_translator.load(locale, QStringLiteral("huepick"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
    installTranslator(&m_translator);
  }
}

int Application::Finish(int code) const {
  // Qt 6.4's Wayland client reads the display with two event threads that
  // share libwayland's read lock. Tearing down the application stops one,
  // which can leave holding a prepared read; the other, woken by the last
  // events of the closed window, then waits in wl_display_read_events for
  // that reader forever, and the teardown waits for it. Nothing of ours is
  // left by now, so the process ends here, without that teardown.
  if (platformName().startsWith(QStringLiteral("wayland"))) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

}  // namespace huepick
