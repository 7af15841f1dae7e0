// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <optional>

#include "app/PlatformStartReport.h"
#include "window/Application.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
  // Without a display the program ends here, with one line on stderr.
  std::optional<huepick::PlatformStartReport> start(std::in_place);
  huepick::Application application(argc, argv);
  start.reset();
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
