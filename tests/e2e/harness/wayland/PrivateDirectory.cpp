// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PrivateDirectory.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace huepick::wayland {

PrivateDirectory::PrivateDirectory(const UnprivilegedUser& user) : m_user(user) {
  std::string name = "/tmp/huepick-wayland-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed: " + std::string(std::strerror(errno)));
  }
  m_path = name;
  HandOver(m_path, 0700);
}

PrivateDirectory::~PrivateDirectory() {
  // A session's document portal mounts its FUSE file system here, and the mount outlives the
  // portal once the session is stopped; detached, it no longer keeps the folder.
  for (const std::string& mountPoint : MountPointsInside(m_path)) {
    umount2(mountPoint.c_str(), MNT_DETACH);
  }
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> PrivateDirectory::MountPointsInside(const std::string& folder) {
  std::vector<std::string> inside;
  std::ifstream mounts("/proc/self/mounts");
  for (std::string line; std::getline(mounts, line);) {
    std::istringstream fields(line);
    std::string device;
    std::string mountPoint;
    fields >> device >> mountPoint;
    if (mountPoint.rfind(folder + "/", 0) == 0) {
      inside.push_back(mountPoint);
    }
  }
  return inside;
}

std::string PrivateDirectory::Write(const std::string& name, const std::string& contents) const {
  // Each folder on the way is the user's too.
  for (std::size_t slash = name.find('/'); slash != std::string::npos;
       slash = name.find('/', slash + 1)) {
    const std::string folder = File(name.substr(0, slash));
    if (std::filesystem::create_directory(folder)) {
      HandOver(folder, 0755);
    }
  }
  std::string path = File(name);
  std::ofstream(path) << contents;
  HandOver(path, 0644);
  return path;
}

std::string PrivateDirectory::Install(const std::string& program, const std::string& name) const {
  std::string path = File(name);
  std::filesystem::copy_file(program, path, std::filesystem::copy_options::overwrite_existing);
  HandOver(path, 0755);
  return path;
}

void PrivateDirectory::HandOver(const std::string& path, unsigned mode) const {
  if (chown(path.c_str(), m_user.Uid(), m_user.Gid()) != 0 || chmod(path.c_str(), mode) != 0) {
    throw std::runtime_error("could not hand " + path +
                             " to the test user: " + std::strerror(errno));
  }
}

}  // namespace huepick::wayland
