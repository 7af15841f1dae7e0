// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Command.h"
#include "DeviceScale.h"
#include "Geometry.h"
#include "PrivateDirectory.h"
#include "UnprivilegedUser.h"

namespace huepick::kwin {

using e2e::Point;
using e2e::Rect;
using e2e::Size;
using wayland::PrivateDirectory;
using wayland::UnprivilegedUser;

// KWin on its virtual back end with Breeze's frame, on a session bus of its
// own, as Plasma runs it without the shell: real input through its fake input
// protocol, pictures through its ScreenShot2 interface and the window
// manager's requests through its scripting, each allowed without asking.
class KWin {
 public:
  // A window as KWin manages it.
  struct Window {
    std::string id;  // KWin's internal id
    Rect frame;      // with Breeze's frame, in layout coordinates
    Rect client;     // the surface
    bool minimised = false;
  };

  KWin(const UnprivilegedUser& user, const PrivateDirectory& directory,
       const std::string& artifactDir, const e2e::DeviceScale& scale, Size layout);

  // The environment a client of this compositor runs in.
  [[nodiscard]] std::map<std::string, std::string> ClientEnvironment() const;
  [[nodiscard]] Size Layout() const { return m_layout; }
  [[nodiscard]] const e2e::DeviceScale& Scale() const { return m_scale; }
  [[nodiscard]] bool IsRunning() { return !m_kwin->Poll().has_value(); }
  [[nodiscard]] pid_t Pid() const { return m_kwin->Pid(); }

  // The managed window whose desktop file name is `appId`, if there is one.
  [[nodiscard]] std::optional<Window> FindWindow(const std::string& appId);
  // Runs `statement` with `w` the window of that id; false if there was none.
  bool CommandWindow(const Window& window, const std::string& statement);
  // Asks for the frame that gives `client`, the corner kept where it is.
  bool RequestClientSize(const Window& window, Size client);
  // Moves the frame's corner to `corner` of the layout.
  bool PlaceAt(const Window& window, Point corner);

  // Runs a script in KWin and returns what it printed through out(text), a line each.
  std::vector<std::string> RunScript(const std::string& body);
  // True if KWin has an object at `path` on its bus (an effect's interface).
  [[nodiscard]] bool HasObject(const std::string& path) const;
  // Logs the calls on the session bus that `match` selects (dbus-monitor's
  // rule) to `logName` in the artefacts, whose path it returns.
  std::string WatchBus(const std::string& match, const std::string& logName);

 private:
  void AwaitReady();
  [[nodiscard]] e2e::Completed Bus(const std::vector<std::string>& arguments) const;

  const UnprivilegedUser& m_user;
  const PrivateDirectory& m_directory;
  std::string m_artifactDir;
  e2e::DeviceScale m_scale;
  Size m_layout;
  std::string m_busAddress;
  std::unique_ptr<e2e::ChildProcess> m_bus;
  std::unique_ptr<e2e::ChildProcess> m_kwin;
  std::vector<std::unique_ptr<e2e::ChildProcess>> m_watchers;
  int m_scripts = 0;
};

}  // namespace huepick::kwin
