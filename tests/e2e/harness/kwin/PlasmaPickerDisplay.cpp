// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PlasmaPickerDisplay.h"

#include <linux/input-event-codes.h>

#include <sstream>
#include <stdexcept>

#include "Command.h"
#include "Deadline.h"
#include "GrimCapture.h"

namespace huepick::kwin {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

// Where the window's frame goes: whole pixels, clear of the layout's edges.
constexpr Point kCorner{100, 100};

[[noreturn]] void Unsupported(const std::string& what) {
  throw std::logic_error("the Plasma display offers no " + what);
}

}  // namespace

PlasmaPickerDisplay::PlasmaPickerDisplay(const std::string& artifactDir,
                                         const e2e::DeviceScale& scale, Size layout)
    : m_artifactDir(artifactDir),
      m_user(wayland::UnprivilegedUser::ForTests(artifactDir + "/useradd.log")),
      m_directory(m_user),
      m_kwin(m_user, m_directory, artifactDir, scale, layout),
      m_input(m_user, m_kwin.ClientEnvironment(),
              m_directory.Install(HUEPICK_KWIN_INPUT_CLIENT, "input-client"), scale,
              artifactDir + "/input-client.log"),
      m_screenshot(m_directory.Install(HUEPICK_KWIN_SCREENSHOT, "screenshot")) {
  StartProgram();
  // Off the window, so that nothing of it is hovered at the first capture.
  m_input.MoveTo({0, 0});
}

PlasmaPickerDisplay::~PlasmaPickerDisplay() = default;

void PlasmaPickerDisplay::StartProgram(const std::string& logName) {
  m_program.reset();
  Deadline(kDefaultWait).Await([&] { return !m_kwin.FindWindow(HUEPICK_APP_ID); });
  std::map<std::string, std::string> environment = m_kwin.ClientEnvironment();
  for (const auto& [name, value] : m_programEnvironment) {
    environment[name] = value;
  }
  environment["QT_QPA_PLATFORM"] = "wayland";
  const std::string executable = m_directory.Install(HUEPICK_EXECUTABLE, "huepick");
  m_program = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(environment, {executable}), {}, m_artifactDir + "/" + logName});
  std::optional<KWin::Window> window;
  Deadline(kDefaultWait).Await([&] {
    window = m_kwin.FindWindow(HUEPICK_APP_ID);
    return (window && window->client.width > 0) || m_program->Poll().has_value();
  });
  if (!window) {
    throw std::runtime_error(std::string("KWin manages no window of ") + HUEPICK_APP_ID +
                             "; the program " + ChildProcess::Describe(m_program->Poll()) +
                             ", see " + m_program->LogPath());
  }
  if (!m_kwin.PlaceAt(*window, kCorner) ||
      !Deadline(kDefaultWait).Await([&] { return Window().frame.TopLeft() == kCorner; })) {
    throw std::runtime_error("KWin did not move the window of " + std::string(HUEPICK_APP_ID));
  }
}

void PlasmaPickerDisplay::AddProgramEnvironment(
    const std::map<std::string, std::string>& environment) {
  for (const auto& [name, value] : environment) {
    m_programEnvironment[name] = value;
  }
}

KWin::Window PlasmaPickerDisplay::Window() {
  if (auto window = m_kwin.FindWindow(HUEPICK_APP_ID)) {
    return *window;
  }
  throw std::runtime_error(std::string("the window of ") + HUEPICK_APP_ID + " has gone");
}

void PlasmaPickerDisplay::TapEscape() { m_input.TapKey(KEY_ESC); }

void PlasmaPickerDisplay::RequestClientSize(Size size) {
  if (!m_kwin.RequestClientSize(Window(), size)) {
    throw std::runtime_error("KWin refused to resize the window");
  }
}

void PlasmaPickerDisplay::RequestMaximise() { Unsupported("maximising"); }

void PlasmaPickerDisplay::RequestRestore() {
  if (!m_kwin.CommandWindow(Window(), "w.minimized = false")) {
    throw std::runtime_error("KWin did not restore the window");
  }
}

void PlasmaPickerDisplay::RequestMinimise() {
  if (!m_kwin.CommandWindow(Window(), "w.minimized = true")) {
    throw std::runtime_error("KWin did not minimise the window");
  }
}

void PlasmaPickerDisplay::RequestActivate() {
  // KWin 6 calls it activeWindow, 5.27 activeClient.
  if (!m_kwin.CommandWindow(Window(),
                            "if (workspace.activeWindow !== undefined) "
                            "workspace.activeWindow = w; else workspace.activeClient = w")) {
    throw std::runtime_error("KWin did not activate the window");
  }
}

void PlasmaPickerDisplay::RequestClose() {
  RequestActivate();
  m_input.TapKey(KEY_F4, {KEY_LEFTALT});
}

bool PlasmaPickerDisplay::AwaitIdle(std::chrono::milliseconds /*budget*/) {
  // As on sway: each input call returns once KWin has handled it, and what the
  // program made of it shows on the screen.
  return !ProgramStatus().has_value();
}

ClientImage PlasmaPickerDisplay::Capture(Rect area) {
  const wayland::ShotCommand screenshot = [this](Rect aligned, const std::string& path) {
    return std::vector<std::string>{m_screenshot,
                                    std::to_string(aligned.left),
                                    std::to_string(aligned.top),
                                    std::to_string(aligned.width),
                                    std::to_string(aligned.height),
                                    path};
  };
  return wayland::CaptureThrough(screenshot, m_user, m_kwin.ClientEnvironment(), m_directory, area,
                                 m_kwin.Scale());
}

std::string PlasmaPickerDisplay::ReadClipboard() { Unsupported("clipboard"); }

std::string PlasmaPickerDisplay::ProgramOutput() { return e2e::ReadFile(m_program->LogPath()); }

std::string PlasmaPickerDisplay::Describe() {
  std::ostringstream out;
  out << "pointer at " << m_input.Position() << " in the layout";
  return out.str();
}

}  // namespace huepick::kwin
