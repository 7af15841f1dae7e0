#pragma once

#include <X11/Xlib.h>

#include <memory>

#include "ClipboardReader.h"
#include "PickerDisplay.h"
#include "PickerSession.h"

namespace huepick::e2e {

// The program on Xvfb under openbox: XTEST pointer input and EWMH requests
// through the end-to-end harness, and _NET_WM_PING as the idle handshake.
class X11PickerDisplay final : public PickerDisplay {
 public:
  explicit X11PickerDisplay(const std::string& artifactDir);
  ~X11PickerDisplay() override;

  [[nodiscard]] std::string Name() const override { return "X11"; }
  [[nodiscard]] const std::string& ArtifactDir() const override;

  [[nodiscard]] Size ScreenSize() override;
  [[nodiscard]] Rect ClientArea() override;
  [[nodiscard]] Rect OuterArea() override;
  [[nodiscard]] bool IsMaximised() override;
  [[nodiscard]] bool IsMinimised() override;

  void MoveTo(Point screen) override;
  void Press(MouseButton button) override;
  void Release(MouseButton button) override;

  void TapEscape() override;

  void RequestClientSize(Size size) override;
  void RequestMaximise() override;
  void RequestRestore() override;
  void RequestMinimise() override;
  void RequestActivate() override;
  void RequestClose() override;

  bool AwaitIdle(std::chrono::milliseconds budget) override;
  [[nodiscard]] ClientImage CaptureClient() override;
  [[nodiscard]] std::vector<Rect> Overlays() override;
  [[nodiscard]] std::string ReadClipboard() override;

  std::optional<int> ProgramStatus() override;
  std::optional<int> WaitForExit(std::chrono::milliseconds budget) override;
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
