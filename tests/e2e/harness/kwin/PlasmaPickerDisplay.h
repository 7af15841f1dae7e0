// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <memory>
#include <string>

#include "FakeInput.h"
#include "KWin.h"
#include "PickerDisplay.h"

namespace huepick::kwin {

using e2e::Button;
using e2e::ClientImage;

// The program on KWin: fake input for the pointer and the keys, KWin's
// scripting for the window manager's requests, ScreenShot2 for what the
// output shows, and the desktop's own shortcut (Alt+F4) to close. Each
// pointer and key call returns once KWin has handled it. What the tests do
// not ask of KWin yet (maximising, the clipboard) throws.
class PlasmaPickerDisplay final : public e2e::PickerDisplay {
 public:
  // Room for the window at its stored size and its resizes, frame included.
  static constexpr Size kLayout{1280, 720};

  explicit PlasmaPickerDisplay(const std::string& artifactDir,
                               const e2e::DeviceScale& scale = e2e::kUnscaled,
                               Size layout = kLayout);
  ~PlasmaPickerDisplay() override;

  // What only Plasma's tests use.
  KWin& Compositor() { return m_kwin; }
  FakeInput& Input() { return m_input; }
  [[nodiscard]] KWin::Window Window();
  [[nodiscard]] const wayland::PrivateDirectory& Directory() const { return m_directory; }
  // Starts the program, after the last one has gone, its output going to
  // `logName` in the artefacts, and waits until KWin manages its window.
  void StartProgram(const std::string& logName = "huepick.log");
  // Added to the program's environment from its next start on.
  void AddProgramEnvironment(const std::map<std::string, std::string>& environment);

  [[nodiscard]] std::string Name() const override { return "Plasma"; }
  [[nodiscard]] const std::string& ArtifactDir() const override { return m_artifactDir; }

  [[nodiscard]] Size ScreenSize() override { return m_kwin.Layout(); }
  [[nodiscard]] Rect ClientArea() override { return Window().client; }
  // KWin draws Breeze's frame outside the window's own geometry, the surface,
  // as sway does its own; the frame is Window().frame.
  [[nodiscard]] Rect OuterArea() override { return Window().client; }
  [[nodiscard]] bool IsMaximised() override { return false; }
  [[nodiscard]] bool IsMinimised() override { return Window().minimised; }

  void MoveTo(Point screen) override { m_input.MoveTo(screen); }
  void Press(Button button) override { m_input.Press(button); }
  void Release(Button button) override { m_input.Release(button); }

  void TapEscape() override;

  void RequestClientSize(Size size) override;
  void RequestMaximise() override;
  void RequestRestore() override;
  void RequestMinimise() override;
  void RequestActivate() override;
  // Alt+F4, with the window active.
  void RequestClose() override;

  bool AwaitIdle(std::chrono::milliseconds budget) override;
  [[nodiscard]] ClientImage CaptureClient() override { return Capture(ClientArea()); }
  // ScreenShot2 leaves the pointer's image out.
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

  // What the output shows of a logical rectangle, in device pixels.
  [[nodiscard]] ClientImage Capture(Rect area);

 private:
  std::string m_artifactDir;
  wayland::UnprivilegedUser m_user;
  wayland::PrivateDirectory m_directory;
  KWin m_kwin;
  FakeInput m_input;
  std::string m_screenshot;
  std::map<std::string, std::string> m_programEnvironment;
  std::unique_ptr<e2e::ChildProcess> m_program;
};

}  // namespace huepick::kwin
