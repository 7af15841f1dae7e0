// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandSession.h"

#include <stdexcept>

#include "Deadline.h"

namespace huepick::wayland {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

WaylandSession::WaylandSession(const std::string& artifactDir, const e2e::DeviceScale& scale,
                               Size layout, int refreshHz)
    : m_artifactDir(artifactDir),
      m_user(UnprivilegedUser::ForTests(artifactDir + "/useradd.log")),
      m_directory(m_user),
      m_sway(m_user, m_directory, artifactDir, kDesktop, scale, layout, refreshHz),
      m_pointer(m_user, m_sway.ClientEnvironment(),
                m_directory.Install(HUEPICK_POINTER_CLIENT, "pointer-client"), m_sway.Layout(),
                scale, artifactDir + "/pointer-client.log"),
      m_executable(m_directory.Install(HUEPICK_EXECUTABLE, "huepick")) {}

void WaylandSession::StartProgram(const std::string& logName) {
  m_program.reset();
  std::map<std::string, std::string> environment = m_sway.ClientEnvironment();
  for (const auto& [name, value] : m_programEnvironment) {
    environment[name] = value;
  }
  environment["QT_QPA_PLATFORM"] = "wayland";
  m_program = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(environment, {m_executable}), {}, m_artifactDir + "/" + logName});
  std::optional<Sway::View> view;
  Deadline(kDefaultWait).Await([&] {
    view = m_sway.FindView(HUEPICK_APP_ID);
    // Not the last program's window, which sway may not have let go of yet.
    return (view && view->id != m_lastViewId && view->client.width > 0) ||
           m_program->Poll().has_value();
  });
  if (!view || view->id == m_lastViewId) {
    throw std::runtime_error(std::string("sway manages no window of ") + HUEPICK_APP_ID +
                             "; the program " + ChildProcess::Describe(m_program->Poll()) +
                             ", see " + m_program->LogPath());
  }
  m_lastViewId = view->id;
  if (!m_sway.PlaceAtCorner(*view)) {
    throw std::runtime_error("sway did not move the window of " + std::string(HUEPICK_APP_ID));
  }
}

std::string WaylandSession::RunBeside(const std::vector<std::string>& argv,
                                      const std::map<std::string, std::string>& environment,
                                      const std::string& logName) {
  std::map<std::string, std::string> all = m_sway.ClientEnvironment();
  for (const auto& [name, value] : environment) {
    all[name] = value;
  }
  std::string log = m_artifactDir + "/" + logName;
  m_beside.push_back(
      std::make_unique<ChildProcess>(ChildProcess::Options{m_user.Command(all, argv), {}, log}));
  return log;
}

e2e::Completed WaylandSession::RunToEnd(const std::vector<std::string>& argv,
                                        const std::string& logName,
                                        std::chrono::milliseconds budget) const {
  return e2e::RunToCompletion(
      {m_user.Command(m_sway.ClientEnvironment(), argv), {}, m_artifactDir + "/" + logName},
      budget);
}

void WaylandSession::AddProgramEnvironment(const std::map<std::string, std::string>& environment) {
  for (const auto& [name, value] : environment) {
    m_programEnvironment[name] = value;
  }
}

Sway::View WaylandSession::Window() const {
  if (auto view = m_sway.FindView(HUEPICK_APP_ID)) {
    return *view;
  }
  throw std::runtime_error(std::string("the window of ") + HUEPICK_APP_ID + " has gone");
}

bool WaylandSession::RequestClose() const { return m_sway.CommandView(Window(), "kill"); }

e2e::ClientImage WaylandSession::Capture(Rect area) const {
  return GrimCapture(m_user, m_sway.ClientEnvironment(), m_directory, area, Scale());
}

}  // namespace huepick::wayland
