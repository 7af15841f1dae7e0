// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"
#include "ClientImage.h"
#include "DeviceScale.h"
#include "PrivateDirectory.h"
#include "UnprivilegedUser.h"
#include "core/TColor.h"

namespace huepick::weston {

// weston on its headless back end with the pixman renderer and its desktop
// shell, and the program on it. weston offers headless no way to send input,
// so what is tested there is what the output shows, read back with
// weston-screenshooter, which weston serves only to a compositor started
// with --debug. Everything is stopped when it goes.
class WestonSession {
 public:
  static constexpr TColor kDesktop = MakeColour(0x30, 0x60, 0xA0);

  WestonSession(const std::string& artifactDir, const e2e::DeviceScale& scale);

  // The whole output, in device pixels.
  [[nodiscard]] e2e::ClientImage Screenshot() const;
  e2e::ChildProcess& Program() { return *m_program; }

 private:
  std::string m_artifactDir;
  wayland::UnprivilegedUser m_user;
  wayland::PrivateDirectory m_directory;
  std::map<std::string, std::string> m_environment;
  std::unique_ptr<e2e::ChildProcess> m_weston;
  std::unique_ptr<e2e::ChildProcess> m_program;
};

}  // namespace huepick::weston
