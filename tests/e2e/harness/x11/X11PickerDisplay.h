// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>

#include <memory>

#include "ClipboardReader.h"
#include "PickerDisplay.h"
#include "PickerSession.h"

namespace huepick::e2e {

// The program on Xvfb under openbox: XTEST pointer input and EWMH requests,
// and _NET_WM_PING as the idle handshake. `scaleFactor` is the program's
// QT_SCALE_FACTOR, none for an unscaled desktop.
class X11PickerDisplay final : public PickerDisplay {
 public:
  explicit X11PickerDisplay(const std::string& artifactDir, const WindowManager::Rules& rules = {},
                            const std::optional<std::string>& scaleFactor = std::nullopt);
  ~X11PickerDisplay() override;

  // What only X11 offers: the server, the window manager and the keyboard.
  PickerSession& Session() { return *m_session; }

  [[nodiscard]] std::string Name() const override { return "X11"; }
  [[nodiscard]] const std::string& ArtifactDir() const override;

  [[nodiscard]] Size ScreenSize() override;
  [[nodiscard]] Rect ClientArea() override;
  [[nodiscard]] Rect OuterArea() override;
  [[nodiscard]] bool IsMaximised() override;
  [[nodiscard]] bool IsMinimised() override;

  void MoveTo(Point screen) override;
  void Press(Button button) override;
  void Release(Button button) override;

  void TapEscape() override;

  void RequestClientSize(Size size) override;
  void RequestMaximise() override;
  void RequestRestore() override;
  void RequestMinimise() override;
  void RequestActivate() override;
  void RequestClose() override;

  bool AwaitIdle(std::chrono::milliseconds budget) override;
  [[nodiscard]] ClientImage CaptureClient() override;
  // XGetImage reads the screen without the pointer.
  [[nodiscard]] std::optional<Rect> PointerImage() override { return std::nullopt; }
  [[nodiscard]] std::vector<Rect> Overlays() override;
  [[nodiscard]] std::string ReadClipboard() override;

  std::optional<int> ProgramStatus() override;
  std::optional<int> WaitForExit(std::chrono::milliseconds budget) override;
  [[nodiscard]] std::string ProgramOutput() override;
  [[nodiscard]] long ResidentKiB() override;
  [[nodiscard]] std::string Describe() override;

 private:
  // The top-level window that holds the program's window: its frame.
  Window Frame();

  std::unique_ptr<PickerSession> m_session;
  std::unique_ptr<ClipboardReader> m_clipboard;
  // A connection of its own that listens on the root window for the answers
  // to pings, so the harness's connection queues no events.
  Display* m_listener = nullptr;
  long m_lastPing = 0;
};

}  // namespace huepick::e2e
