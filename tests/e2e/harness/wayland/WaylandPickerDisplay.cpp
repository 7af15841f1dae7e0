#include "WaylandPickerDisplay.h"

#include <sstream>
#include <stdexcept>

#include "Command.h"

namespace huepick::wayland {
namespace {

// Wider than any pointer image around its hot spot, whichever way it extends.
constexpr int kPointerReach = 40;

[[noreturn]] void Unsupported(const std::string& what) {
  throw std::logic_error("the Wayland display offers no " + what);
}

}  // namespace

WaylandPickerDisplay::WaylandPickerDisplay(const std::string& artifactDir, int scale)
    : m_session(std::make_unique<WaylandSession>(artifactDir, scale)) {
  m_session->StartProgram();
}

const std::string& WaylandPickerDisplay::ArtifactDir() const { return m_session->ArtifactDir(); }

Size WaylandPickerDisplay::ScreenSize() { return m_session->Compositor().Layout(); }

Rect WaylandPickerDisplay::ClientArea() { return m_session->Window().client; }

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
  // Each pointer call returns once sway has handled it; the screen's
  // agreement with what is awaited shows the rest.
  return !ProgramStatus().has_value();
}

ClientImage WaylandPickerDisplay::CaptureClient() { return m_session->Capture(ClientArea()); }

std::optional<Rect> WaylandPickerDisplay::PointerImage() {
  const Point pointer = m_session->Mouse().Position();
  if (pointer == Point{0, 0}) {
    return std::nullopt;
  }
  const Rect client = ClientArea();
  const int scale = m_session->Scale();
  return Rect{(pointer.x - client.left - kPointerReach) * scale,
              (pointer.y - client.top - kPointerReach) * scale, 2 * kPointerReach * scale,
              2 * kPointerReach * scale};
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
