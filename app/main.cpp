// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "MainWindow.h"

int main(int argc, char** argv) {
  huepick::Application application(argc, argv);
  int code = 0;
  {
    // Constructing the window loads its description and raises OnCreate.
    huepick::MainWindow main(application.Errors());
    main.show();
    // Closing the window ends the loop with 0.
    code = huepick::Application::exec();
  }
  // The window and the picker are gone before the application goes.
  return application.Finish(code);
}
