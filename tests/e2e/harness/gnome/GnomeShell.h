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
#include "CommandChannel.h"
#include "DeviceScale.h"
#include "Geometry.h"
#include "PrivateDirectory.h"
#include "UnprivilegedUser.h"
#include "core/TColor.h"

namespace huepick::gnome {

using e2e::Point;
using e2e::Rect;
using e2e::Size;
using wayland::PrivateDirectory;
using wayland::UnprivilegedUser;

// gnome-shell headless on one virtual monitor, as a person's session has it:
// its own session and system buses, PipeWire and WirePlumber, the session's
// activation environment set before the shell starts, and the Overview left
// with Escape. The tests reach it through the shell client (ShellClient.cpp):
// input through mutter's remote desktop, pictures through the shell's
// screenshots, and the window manager's requests as scripts in the shell,
// which a small extension of the tests' own allows.
class GnomeShell {
 public:
  // A top-level window as the shell manages it.
  struct Window {
    std::string title;
    Rect frame;   // the window's geometry, its client-side frame included
    Rect buffer;  // the surface, the frame's shadows included
    bool focused = false;
    bool maximised = false;
    bool minimised = false;
    // Shown once the shell has placed it, as it does when its first buffer comes.
    bool shown = false;
  };

  // A monitor of `layout` logical pixels, `scale` device pixels to a logical one.
  GnomeShell(const UnprivilegedUser& user, const PrivateDirectory& directory,
             const std::string& artifactDir, TColor desktop, const e2e::DeviceScale& scale,
             Size layout);
  GnomeShell(const GnomeShell&) = delete;
  GnomeShell& operator=(const GnomeShell&) = delete;
  ~GnomeShell();

  // The environment a client of this session runs in.
  [[nodiscard]] std::map<std::string, std::string> ClientEnvironment() const;
  [[nodiscard]] Size Layout() const { return m_layout; }
  [[nodiscard]] const e2e::DeviceScale& Scale() const { return m_scale; }
  [[nodiscard]] bool IsRunning() { return !m_shell->Poll().has_value(); }
  [[nodiscard]] pid_t Pid() const { return m_shell->Pid(); }

  // Input, as a person's hands give it: the pointer to a point of the
  // monitor in device pixels, buttons by Linux event code, keys by X keysym.
  void MovePointer(double deviceX, double deviceY);
  void Button(int code, bool pressed);
  void Key(unsigned keysym, bool pressed);
  // What a logical rectangle of the monitor shows, as a PNG file.
  void Screenshot(Rect area, const std::string& path);

  // The window with this application id, if the shell manages one.
  [[nodiscard]] std::optional<Window> FindWindow(const std::string& appId);
  // Runs `action` (JavaScript on the MetaWindow `w`) on that window; false if it has none.
  bool CommandWindow(const std::string& appId, const std::string& action);
  // Waits until a client of the session bus owns `name`; false if none did in time.
  bool AwaitBusName(const std::string& name);
  // The JSON value of a script run in the shell; throws if it fails.
  std::string Evaluate(const std::string& script);

 private:
  void AwaitStarted();
  void ApplyScale();
  void StartClient();
  e2e::Completed CallDisplayConfig(const std::string& method,
                                   const std::vector<std::string>& arguments);
  std::unique_ptr<e2e::ChildProcess> StartBus(const std::string& name);

  const UnprivilegedUser& m_user;
  const PrivateDirectory& m_directory;
  std::string m_artifactDir;
  Size m_layout;
  e2e::DeviceScale m_scale;
  std::map<std::string, std::string> m_environment;
  std::unique_ptr<e2e::ChildProcess> m_systemBus;
  std::unique_ptr<e2e::ChildProcess> m_sessionBus;
  std::unique_ptr<e2e::ChildProcess> m_pipewire;
  std::unique_ptr<e2e::ChildProcess> m_wireplumber;
  std::unique_ptr<e2e::ChildProcess> m_shell;
  std::unique_ptr<wayland::CommandChannel> m_client;
};

}  // namespace huepick::gnome
