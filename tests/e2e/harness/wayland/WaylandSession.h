// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Command.h"
#include "DeviceScale.h"
#include "GrimCapture.h"
#include "PrivateDirectory.h"
#include "Sway.h"
#include "UnprivilegedUser.h"
#include "VirtualPointer.h"

namespace huepick::wayland {

// A desktop of the test's own on sway: the compositor, a pointer on its seat
// and the program, each run as the test user in a process group of its own.
// Everything is stopped again in reverse order when it goes.
class WaylandSession {
 public:
  static constexpr const char* kCaption = "색상선택 예제";
  // A desktop that no pixel of either picture can be mistaken for where the
  // picture lets it show through: every channel between 0 and 255.
  static constexpr TColor kDesktop = MakeColour(0x30, 0x60, 0xA0);

  // On an output of `layout` logical pixels, `scale` device pixels to a logical one,
  // refreshed `refreshHz` times a second (0: the backend's own rate).
  WaylandSession(const std::string& artifactDir, const e2e::DeviceScale& scale, Size layout,
                 int refreshHz = 0);

  [[nodiscard]] const std::string& ArtifactDir() const { return m_artifactDir; }
  Sway& Compositor() { return m_sway; }
  VirtualPointer& Mouse() { return m_pointer; }
  e2e::ChildProcess& Program() { return *m_program; }

  // Starts the program, after the last one has gone, with its output going
  // to `logName` in the artefacts, and waits until sway manages its window.
  void StartProgram(const std::string& logName = "huepick.log");
  // The program's window as sway has it now.
  [[nodiscard]] Sway::View Window() const;
  // Ends the program by closing its window, as the close button does.
  bool RequestClose() const;

  // The directory the session's user owns, for files and programs of a test's own.
  [[nodiscard]] const PrivateDirectory& Directory() const { return m_directory; }
  // Runs `argv` as the session's user beside the program, in sway's client
  // environment and `environment`, until the session goes; its output goes
  // to `logName` in the artefacts, whose path it returns.
  std::string RunBeside(const std::vector<std::string>& argv,
                        const std::map<std::string, std::string>& environment,
                        const std::string& logName);
  // Runs `argv` as the session's user in sway's client environment to its
  // end, within `budget`; its output goes to `logName` in the artefacts.
  [[nodiscard]] e2e::Completed RunToEnd(const std::vector<std::string>& argv,
                                        const std::string& logName,
                                        std::chrono::milliseconds budget) const;
  // Added to the program's environment from its next start on.
  void AddProgramEnvironment(const std::map<std::string, std::string>& environment);

  // What the output shows of a logical rectangle, in device pixels.
  [[nodiscard]] e2e::ClientImage Capture(Rect area) const;
  [[nodiscard]] const e2e::DeviceScale& Scale() const { return m_sway.Scale(); }

 private:
  std::string m_artifactDir;
  UnprivilegedUser m_user;
  PrivateDirectory m_directory;
  Sway m_sway;
  VirtualPointer m_pointer;
  std::string m_executable;
  std::map<std::string, std::string> m_programEnvironment;
  std::unique_ptr<e2e::ChildProcess> m_program;
  std::vector<std::unique_ptr<e2e::ChildProcess>> m_beside;
  int m_lastViewId = -1;
};

}  // namespace huepick::wayland
