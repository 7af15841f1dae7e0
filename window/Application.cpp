#include "Application.h"

#include <QIcon>

namespace huepick {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Gives the X11 WM_CLASS "huepick", "huepick": Qt takes the class from the name as it is.
  setApplicationName(QStringLiteral("huepick"));
  // The installed desktop entry's id (packaging/), which is also the Wayland app id.
  setDesktopFileName(QStringLiteral(HUEPICK_APP_ID));
  setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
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

}  // namespace huepick
