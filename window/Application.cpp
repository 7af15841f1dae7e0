// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/Application.h"

#include <cstdio>
#include <cstdlib>

#include <QAccessible>
#include <QIcon>

#include "window/DisplaySystem.h"
#include "window/accessible/AccessibleFactory.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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
  // On Wayland the process ends here: Qt's teardown can wait forever on qtwayland's two event
  // threads, which share libwayland's read lock (EventThread in
  // https://code.qt.io/cgit/qt/qtwayland.git/tree/src/client/qwaylanddisplay.cpp).
  // Nothing of ours is left by now.
  if (OnWayland()) {
#ifdef __SANITIZE_ADDRESS__
    // The check the skipped exit would have made.
    __lsan_do_recoverable_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

}  // namespace huepick
