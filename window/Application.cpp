#include "Application.h"

#include <QIcon>

namespace huepick {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Gives the X11 WM_CLASS "huepick", "huepick": Qt takes the class from the name as it is.
  setApplicationName(QStringLiteral("huepick"));
  // The installed desktop entry's id (packaging/), which is also the Wayland app id.
  setDesktopFileName(QStringLiteral(HUEPICK_APP_ID));
  setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

}  // namespace huepick
