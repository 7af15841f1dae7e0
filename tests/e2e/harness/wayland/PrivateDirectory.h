// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "UnprivilegedUser.h"

namespace huepick::wayland {

// A directory of one session's own under /tmp, owned by the test user and
// closed to everyone else (mode 0700): the compositor's XDG_RUNTIME_DIR and
// sockets (short enough for a socket's path), its configuration, the
// screenshots, and copies of the programs the test user runs, so that they
// need no access to the build tree. Removed with everything in it.
class PrivateDirectory {
 public:
  explicit PrivateDirectory(const UnprivilegedUser& user);
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;
  ~PrivateDirectory();

  [[nodiscard]] const std::string& Path() const { return m_path; }
  [[nodiscard]] std::string File(const std::string& name) const { return m_path + "/" + name; }

  // Writes a file the user may read, `name` relative to the directory and
  // its folders made as needed; returns its path.
  std::string Write(const std::string& name, const std::string& contents) const;
  // Copies a program in, runnable by the user; returns the copy's path.
  std::string Install(const std::string& program, const std::string& name) const;

 private:
  void HandOver(const std::string& path, unsigned mode) const;
  static std::vector<std::string> MountPointsInside(const std::string& folder);

  const UnprivilegedUser& m_user;
  std::string m_path;
};

}  // namespace huepick::wayland
