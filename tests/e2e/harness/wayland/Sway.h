// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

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
#include "core/TColor.h"

namespace huepick::wayland {

using e2e::Completed;
using e2e::Point;
using e2e::Rect;
using e2e::Size;

// sway on the headless backend with the pixman renderer and no input
// devices, a desktop of one solid colour, and the picker's windows floating.
// Everything it needs lives in the session's private directory.
class Sway {
 public:
  // A window as sway manages it.
  struct View {
    int id = 0;  // sway's container id
    std::string title;
    std::string appId;
    Rect client;  // the surface, in layout coordinates
    // What the decorations add to the client size in a `resize set`.
    Size decorations;
  };

  // An output of `layout` logical pixels, `scale` device pixels to a logical one,
  // refreshed `refreshHz` times a second (0: the backend's own rate).
  Sway(const UnprivilegedUser& user, const PrivateDirectory& directory,
       const std::string& artifactDir, TColor desktop, const e2e::DeviceScale& scale, Size layout,
       int refreshHz = 0);

  // The environment a client of this compositor runs in.
  [[nodiscard]] std::map<std::string, std::string> ClientEnvironment() const;
  [[nodiscard]] Size Layout() const { return m_layout; }
  [[nodiscard]] const e2e::DeviceScale& Scale() const { return m_scale; }
  [[nodiscard]] bool IsRunning() { return !m_process->Poll().has_value(); }
  [[nodiscard]] pid_t Pid() const { return m_process->Pid(); }

  // The managed window with this app id, if there is one.
  [[nodiscard]] std::optional<View> FindView(const std::string& appId) const;
  // Runs a sway command on the view; false if sway refused it.
  bool CommandView(const View& view, const std::string& command) const;
  // Asks for an outer size that gives `client` with sway's decorations, the
  // window's corner kept at whole pixels.
  bool RequestClientSize(const View& view, Size client) const;
  // Moves the window's corner to a place of whole pixels.
  bool PlaceAtCorner(const View& view) const;
  // Moves the window's outer corner, its frame's, to `corner` of the layout.
  bool PlaceAt(const View& view, Point corner) const;

 private:
  [[nodiscard]] Completed Message(const std::vector<std::string>& arguments) const;
  void AwaitReady();

  const UnprivilegedUser& m_user;
  const PrivateDirectory& m_directory;
  std::string m_artifactDir;
  std::unique_ptr<e2e::ChildProcess> m_process;
  std::string m_waylandDisplay;
  Size m_layout;
  e2e::DeviceScale m_scale;
};

}  // namespace huepick::wayland
