// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandPickerDisplay.h"

#include <sstream>
#include <stdexcept>

#include "Command.h"

namespace huepick::wayland {
namespace {

// Where a pointer's image may lie around its hot spot, in logical pixels,
// shadows included. Over the window it is the program's arrow, which reaches
// 2 up and left, 12 right and 18 down, narrower than the hue bar, so that a
// column of the bar always shows; off it, sway's resize arrows at the frame,
// 32 pixels square around the hot spot.
constexpr Rect kArrowImage{-4, -4, 24, 28};
constexpr Rect kFrameCursorImage{-20, -20, 40, 40};

[[noreturn]] void Unsupported(const std::string& what) {
  throw std::logic_error("the Wayland display offers no " + what);
}

}  // namespace

WaylandPickerDisplay::WaylandPickerDisplay(const std::string& artifactDir,
                                           const e2e::DeviceScale& scale, Size layout)
    : m_session(std::make_unique<WaylandSession>(artifactDir, scale, layout)) {
  m_session->StartProgram();
  // Off the window, so that the first capture shows all of it.
  m_session->Mouse().MoveTo({0, 0});
}

const std::string& WaylandPickerDisplay::ArtifactDir() const { return m_session->ArtifactDir(); }

Size WaylandPickerDisplay::ScreenSize() { return m_session->Compositor().Layout(); }

Rect WaylandPickerDisplay::ClientArea() { return m_session->Window().client; }

// sway's title bar and borders, taken on every side: wide enough, as only a
// press that misses them matters.
Rect WaylandPickerDisplay::FramedArea() {
  const Sway::View view = m_session->Window();
  const Size frame = view.decorations;
  return {view.client.left - frame.width, view.client.top - frame.height,
          view.client.width + 2 * frame.width, view.client.height + 2 * frame.height};
}

void WaylandPickerDisplay::MoveTo(Point screen) { m_session->Mouse().MoveTo(screen); }

void WaylandPickerDisplay::Press(Button button) { m_session->Mouse().Press(button); }

void WaylandPickerDisplay::Release(Button button) { m_session->Mouse().Release(button); }

void WaylandPickerDisplay::TapEscape() { Unsupported("keyboard"); }

void WaylandPickerDisplay::RequestClientSize(Size size) {
  if (!m_session->Compositor().RequestClientSize(m_session->Window(), size)) {
    throw std::runtime_error("sway refused to resize the window");
  }
}

void WaylandPickerDisplay::RequestMaximise() { Unsupported("maximising of a floating window"); }

void WaylandPickerDisplay::RequestRestore() { Unsupported("maximising of a floating window"); }

void WaylandPickerDisplay::RequestMinimise() { Unsupported("minimising"); }

void WaylandPickerDisplay::RequestActivate() {
  if (!m_session->Compositor().CommandView(m_session->Window(), "focus")) {
    throw std::runtime_error("sway refused to focus the window");
  }
}

void WaylandPickerDisplay::RequestClose() {
  if (!m_session->RequestClose()) {
    throw std::runtime_error("sway did not close the window");
  }
}

bool WaylandPickerDisplay::AwaitIdle(std::chrono::milliseconds /*budget*/) {
  // Each pointer call and request returns once sway has handled it, and the
  // program takes its events in that order; that it has taken them in shows
  // on the screen, as a frame that agrees with what is awaited and holds
  // still across two captures.
  return !ProgramStatus().has_value();
}

ClientImage WaylandPickerDisplay::CaptureClient() { return m_session->Capture(ClientArea()); }

std::optional<Rect> WaylandPickerDisplay::PointerImage() {
  const Point pointer = m_session->Mouse().Position();
  if (pointer == Point{0, 0}) {
    return std::nullopt;
  }
  const Rect client = ClientArea();
  const Rect around = client.Contains(pointer) ? kArrowImage : kFrameCursorImage;
  const e2e::DeviceScale& scale = m_session->Scale();
  const Rect image = scale.Device(
      Rect{pointer.x + around.left, pointer.y + around.top, around.width, around.height});
  const Point corner = scale.Device(client).TopLeft();
  return Rect{image.left - corner.x, image.top - corner.y, image.width, image.height};
}

std::string WaylandPickerDisplay::ReadClipboard() { Unsupported("clipboard"); }

std::optional<int> WaylandPickerDisplay::ProgramStatus() { return m_session->Program().Poll(); }

std::optional<int> WaylandPickerDisplay::WaitForExit(std::chrono::milliseconds budget) {
  return m_session->Program().WaitForExit(budget);
}

std::string WaylandPickerDisplay::ProgramOutput() {
  return e2e::ReadFile(m_session->Program().LogPath());
}

long WaylandPickerDisplay::ResidentKiB() { return m_session->Program().ResidentKiB(); }

std::string WaylandPickerDisplay::Describe() {
  std::ostringstream out;
  out << "pointer at " << m_session->Mouse().Position() << " in the layout";
  return out.str();
}

}  // namespace huepick::wayland
