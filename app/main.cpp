#include "Application.h"
#include "MainWindow.h"

int main(int argc, char** argv) {
  huepick::Application application(argc, argv);
  // Constructing the window loads its description and raises OnCreate.
  huepick::MainWindow main(application.Errors());
  main.show();
  // Closing the window ends the loop with 0; the window goes with this scope.
  return huepick::Application::exec();
}
