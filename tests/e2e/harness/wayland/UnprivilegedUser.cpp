// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "UnprivilegedUser.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ChildProcess.h"
#include "Deadline.h"
#include "SanitizerSettings.h"

namespace huepick::wayland {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;

struct Ids {
  uid_t uid;
  gid_t gid;
};

std::optional<Ids> Lookup(const char* name) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwnam_r(name, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  return Ids{found->pw_uid, found->pw_gid};
}

// Tests running side by side may create the account at the same moment.
// useradd's own locks do not always keep two of them apart (in a fresh
// overlay root, two made the account with different ids, and a test went
// on with the id that no longer named it), so one test process at a time
// looks and creates, under a lock of the tests' own.
Ids CreateSystemAccount(const std::string& logPath) {
  const Deadline deadline(e2e::kDefaultWait);
  const int lock = open("/tmp/huepick-wayland-account.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  std::optional<Ids> ids;
  deadline.Await([&] {
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) {
      return false;
    }
    if (!(ids = Lookup(UnprivilegedUser::kSystemAccount))) {
      ChildProcess useradd({{"useradd", "--system", "--no-create-home", "--user-group", "--shell",
                             "/usr/sbin/nologin", UnprivilegedUser::kSystemAccount},
                            {},
                            logPath});
      useradd.WaitForExit(deadline.Left());
      ids = Lookup(UnprivilegedUser::kSystemAccount);
    }
    flock(lock, LOCK_UN);
    return ids.has_value();
  });
  if (lock >= 0) {
    close(lock);
  }
  if (!ids) {
    throw std::runtime_error(std::string("could not create the system account ") +
                             UnprivilegedUser::kSystemAccount + "; see " + logPath);
  }
  return *ids;
}

}  // namespace

UnprivilegedUser UnprivilegedUser::ForTests(const std::string& logPath) {
  if (geteuid() != 0) {
    return {geteuid(), getegid(), false};
  }
  static std::mutex creating;
  const std::lock_guard lock(creating);
  const Ids ids = CreateSystemAccount(logPath);
  return {ids.uid, ids.gid, true};
}

std::vector<std::string> UnprivilegedUser::Command(
    const std::map<std::string, std::string>& environment,
    const std::vector<std::string>& argv) const {
  // env would take a program whose name holds "=" for one more variable.
  if (argv.empty() || argv.front().find('=') != std::string::npos) {
    throw std::invalid_argument("not a program env can start: " +
                                (argv.empty() ? std::string("(none)") : argv.front()));
  }
  std::vector<std::string> command;
  if (m_switch) {
    // Numeric ids, so no name lookup stands between us and the account;
    // "keep" gives back the parent-death signal that changing ids clears.
    command = {"setpriv",
               "--reuid=" + std::to_string(m_uid),
               "--regid=" + std::to_string(m_gid),
               "--clear-groups",
               "--pdeathsig=keep",
               "--"};
  }
  command.insert(command.end(), {"env", "-i", "PATH=/usr/bin:/bin"});
  // The sanitizer build's settings reach its programs as they do every test.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name); value != nullptr) {
      command.push_back(name);
      command.back().append("=").append(m_switch ? WithSuppressionsReadableByAll(value) : value);
    }
  }
  for (const auto& [name, value] : environment) {
    command.push_back(name);
    command.back().append("=").append(value);
  }
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

}  // namespace huepick::wayland
