// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GnomeShell.h"
#include "PickerDisplay.h"

namespace huepick::gnome {

using e2e::Button;
using e2e::ClientImage;

// The program on GNOME: gnome-shell headless, the pointer and the keyboard
// through mutter's remote desktop, the pictures through the shell's
// screenshots, the window manager's requests through the shell itself and
// the close through its own Alt+F4. The window wears the frame Qt draws, as
// GNOME leaves decorations to the client. What a person's GNOME offers the
// tests no way to read (the clipboard) throws.
class GnomePickerDisplay final : public e2e::PickerDisplay {
 public:
  // The monitor the tests' windows fit in, top bar included.
  static constexpr Size kLayout{1280, 720};
  // The session's desktop colour, which no pixel of either picture has.
  static constexpr TColor kDesktop = MakeColour(0x30, 0x60, 0xA0);

  explicit GnomePickerDisplay(const std::string& artifactDir,
                              const e2e::DeviceScale& scale = e2e::kUnscaled,
                              Size layout = kLayout);
  ~GnomePickerDisplay() override;

  GnomeShell& Shell() { return *m_shell; }
  [[nodiscard]] const PrivateDirectory& Directory() const { return *m_directory; }
  // Starts the program, after the last one has gone, its output going to
  // `logName` in the artefacts, and waits until the shell manages its window.
  void StartProgram(const std::string& logName = "huepick.log");
  // Added to the program's environment from its next start on.
  void AddProgramEnvironment(const std::map<std::string, std::string>& environment);
  // Runs `argv` as the session's user in its environment and `environment`,
  // until the session goes; its output goes to `logName` in the artefacts,
  // whose path it returns.
  std::string RunBeside(const std::vector<std::string>& argv,
                        const std::map<std::string, std::string>& environment,
                        const std::string& logName);
  // Presses the keys in order, then releases them in reverse: a chord.
  void TapKeys(std::initializer_list<unsigned> keysyms);
  // The pointer to the centre of a device pixel of the monitor.
  void MoveToDevice(Point device);
  // The window as the shell has it now.
  [[nodiscard]] GnomeShell::Window Window();
  // What the monitor shows of a logical rectangle, in device pixels.
  [[nodiscard]] ClientImage Capture(Rect area);
  // What the monitor shows of a rectangle of device pixels.
  [[nodiscard]] ClientImage CaptureDevice(Rect device);
  // The client area in the monitor's device pixels, where it shows.
  [[nodiscard]] Rect DeviceClientArea();

  [[nodiscard]] std::string Name() const override { return "Gnome"; }
  [[nodiscard]] const std::string& ArtifactDir() const override { return m_artifactDir; }

  [[nodiscard]] Size ScreenSize() override { return m_shell->Layout(); }
  [[nodiscard]] Rect ClientArea() override;
  // The window's geometry, the frame Qt draws included.
  [[nodiscard]] Rect OuterArea() override { return Window().frame; }
  [[nodiscard]] bool IsMaximised() override { return Window().maximised; }
  [[nodiscard]] bool IsMinimised() override { return Window().minimised; }

  void MoveTo(Point screen) override;
  void Press(Button button) override;
  void Release(Button button) override;

  void TapEscape() override;

  void RequestClientSize(Size size) override;
  void RequestMaximise() override;
  void RequestRestore() override;
  void RequestMinimise() override;
  void RequestActivate() override;
  // Alt+F4, the desktop's own close.
  void RequestClose() override;

  bool AwaitIdle(std::chrono::milliseconds budget) override;
  [[nodiscard]] ClientImage CaptureClient() override { return CaptureDevice(DeviceClientArea()); }
  // The shell's screenshots of an area leave the pointer out.
  [[nodiscard]] std::optional<Rect> PointerImage() override { return std::nullopt; }
  [[nodiscard]] std::vector<Rect> Overlays() override { return {}; }
  [[nodiscard]] std::string ReadClipboard() override;

  std::optional<int> ProgramStatus() override { return m_program->Poll(); }
  std::optional<int> WaitForExit(std::chrono::milliseconds budget) override {
    return m_program->WaitForExit(budget);
  }
  [[nodiscard]] std::string ProgramOutput() override;
  [[nodiscard]] long ResidentKiB() override { return m_program->ResidentKiB(); }
  [[nodiscard]] pid_t ProgramPid() const { return m_program->Pid(); }
  [[nodiscard]] std::string Describe() override;

 private:
  void Request(const std::string& what, const std::string& action);

  std::string m_artifactDir;
  UnprivilegedUser m_user;
  std::unique_ptr<PrivateDirectory> m_directory;
  std::unique_ptr<GnomeShell> m_shell;
  std::string m_executable;
  std::map<std::string, std::string> m_programEnvironment;
  std::vector<std::unique_ptr<e2e::ChildProcess>> m_beside;
  std::unique_ptr<e2e::ChildProcess> m_program;
  Point m_pointer;
};

}  // namespace huepick::gnome
