// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace huepick::wayland {

// The account the compositor and its clients run as. sway refuses to run as
// root, so a test run as root uses a system account of its own, created on
// first use; any other user runs everything as itself.
class UnprivilegedUser {
 public:
  static constexpr const char* kSystemAccount = "huepick-wayland";

  // The account to use, created if the tests run as root and it is missing;
  // what useradd says goes to `logPath`.
  static UnprivilegedUser ForTests(const std::string& logPath);

  [[nodiscard]] uid_t Uid() const { return m_uid; }
  [[nodiscard]] gid_t Gid() const { return m_gid; }

  // `argv` run as this user with exactly `environment` (and a fixed PATH),
  // none of the caller's variables but the sanitizers' settings. The values are passed as they are,
  // never through a shell.
  [[nodiscard]] std::vector<std::string> Command(
      const std::map<std::string, std::string>& environment,
      const std::vector<std::string>& argv) const;

 private:
  UnprivilegedUser(uid_t uid, gid_t gid, bool switchTo)
      : m_uid(uid), m_gid(gid), m_switch(switchTo) {}

  uid_t m_uid;
  gid_t m_gid;
  bool m_switch;
};

}  // namespace huepick::wayland
