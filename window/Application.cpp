#include "Application.h"

#include <QIcon>

namespace huepick {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Gives the X11 WM_CLASS "huepick", "Huepick" and the Wayland app id.
  setApplicationName(QStringLiteral("huepick"));
  setDesktopFileName(QStringLiteral("huepick"));
  setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

}  // namespace huepick
