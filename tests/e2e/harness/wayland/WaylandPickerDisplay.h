// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "PickerDisplay.h"
#include "WaylandSession.h"

namespace huepick::wayland {

using e2e::Button;
using e2e::ClientImage;
using e2e::Point;
using e2e::Rect;
using e2e::Size;

// The program on sway: a virtual pointer on sway's seat, sway's commands as
// the window manager's requests, grim for what the output shows. What sway
// cannot do to a floating window (minimise it, maximise it, the keyboard's
// Escape and the clipboard the tests do not reach yet) throws.
class WaylandPickerDisplay final : public e2e::PickerDisplay {
 public:
  // The output the tests' windows fit in at their stored size and their resizes.
  static constexpr Size kLayout{1280, 720};

  // On an output of `layout` logical pixels, `scale` device pixels to a logical one.
  explicit WaylandPickerDisplay(const std::string& artifactDir,
                                const e2e::DeviceScale& scale = e2e::kUnscaled,
                                Size layout = kLayout);

  // What only Wayland offers: sway and its output, and the program started again.
  WaylandSession& Session() { return *m_session; }

  [[nodiscard]] std::string Name() const override { return "Wayland"; }
  [[nodiscard]] const std::string& ArtifactDir() const override;

  [[nodiscard]] Size ScreenSize() override;
  [[nodiscard]] Rect ClientArea() override;
  // sway draws its frame outside the window's own geometry, the surface.
  [[nodiscard]] Rect OuterArea() override { return ClientArea(); }
  [[nodiscard]] Rect FramedArea() override;
  [[nodiscard]] bool IsMaximised() override { return false; }
  [[nodiscard]] bool IsMinimised() override { return false; }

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
  // The output holds the pointer's image, except while it is parked in the
  // desktop's top-left corner.
  [[nodiscard]] std::optional<Rect> PointerImage() override;
  [[nodiscard]] std::vector<Rect> Overlays() override { return {}; }
  [[nodiscard]] std::string ReadClipboard() override;

  std::optional<int> ProgramStatus() override;
  std::optional<int> WaitForExit(std::chrono::milliseconds budget) override;
  [[nodiscard]] std::string ProgramOutput() override;
  [[nodiscard]] long ResidentKiB() override;
  [[nodiscard]] std::string Describe() override;

 private:
  std::unique_ptr<WaylandSession> m_session;
};

}  // namespace huepick::wayland
