// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ArtifactDir.h"
#include "ChildProcess.h"
#include "Deadline.h"
#include "PickerSession.h"
#include "Pointer.h"
#include "TopLevelWindow.h"
#include "VirtualScreen.h"
#include "WindowManager.h"
#include "XConnection.h"

namespace huepick::e2e {
namespace {

// Sets up one virtual screen, connection, window manager and pointer, which all runs share, while
// each run gets its own process and log. A run waits for the window, clicks in it, asks it to
// close, then judges the exit status and the log together. The first failing run ends the test.
constexpr int kCloses = 50;

// A file that cannot be opened reads as an empty string, the same as a log with nothing in it.
std::string ReadLog(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// One desktop, the program started and closed through the window manager
// again and again, with the pointer over the window and a press on the bar
// each time: every run must end with code 0 and write nothing.
TEST(RepeatedCloseTest, FiftyClosesInARowEachEndWithCodeZeroAndNothingWritten) {
  const std::string dir = ArtifactDirOfCurrentTest(HUEPICK_E2E_ARTIFACTS);
  std::filesystem::create_directories(dir + "/runtime");
  // Qt warns about a runtime directory that others can access, and such a warning would count as
  // output.
  std::filesystem::permissions(dir + "/runtime", std::filesystem::perms::owner_all);
  // Locals are destroyed in reverse order, so the pointer and window manager go before the
  // connection, and the connection before the screen.
  VirtualScreen screen(dir);
  XConnection x(screen.DisplayName());
  WindowManager windowManager(x, screen.DisplayName(), dir, {});
  Pointer pointer(x);

  for (int run = 1; run <= kCloses; ++run) {
    ChildProcess::Options options;
    options.argv = {HUEPICK_EXECUTABLE};
    options.environment = {{"DISPLAY", screen.DisplayName()},
                           {"QT_QPA_PLATFORM", "xcb"},
                           {"HOME", dir + "/home"},
                           {"XDG_RUNTIME_DIR", dir + "/runtime"}};
    // A log for each run keeps one run's output from being counted against the next.
    options.logPath = dir + "/huepick-" + std::to_string(run) + ".log";
    ChildProcess program(options);
    std::optional<TopLevelWindow> window;
    ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
      window = TopLevelWindow::Find(x, PickerSession::kCaption);
      return (window && window->IsShown()) || program.Poll().has_value();
    }) && window)
        << "run " << run << ": no window; the program " << ChildProcess::Describe(program.Poll());
    const Rect client = window->ClientArea();
    pointer.Click(client.TopLeft() + Point{client.width - 40, 100}, Button::Left);
    window->RequestClose();
    // The log is read only after this wait, so it includes what the program writes while shutting
    // down.
    const auto status = program.WaitForExit(kDefaultWait);
    const std::string output = ReadLog(options.logPath);
    // An empty status means no exit was seen in time. WIFEXITED comes before WEXITSTATUS because
    // the code has meaning only after a normal exit, not after a signal.
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 && output.empty())
        << "run " << run << " of " << kCloses << ": the program " << ChildProcess::Describe(status)
        << (output.empty() ? "" : ", writing:\n" + output);
  }
}

}  // namespace
}  // namespace huepick::e2e
