// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "SanitizerSettings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>

namespace huepick::wayland {
namespace {

constexpr std::string_view kSuppressions = "suppressions=";

// Copies of suppressions files in a folder of their own under /tmp, removed
// when the process ends.
class ReadableCopies {
 public:
  ReadableCopies() = default;
  ReadableCopies(const ReadableCopies&) = delete;
  ReadableCopies& operator=(const ReadableCopies&) = delete;
  ~ReadableCopies() {
    if (!m_folder.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(m_folder, ignored);
    }
  }

  std::string CopyOf(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    if (const auto known = m_copies.find(path); known != m_copies.end()) {
      return known->second;
    }
    if (m_folder.empty()) {
      std::string pattern = "/tmp/huepick-sanitizer-XXXXXX";
      if (mkdtemp(pattern.data()) == nullptr || chmod(pattern.c_str(), 0755) != 0) {
        throw std::runtime_error("could not make a folder for the sanitizer's suppressions");
      }
      m_folder = pattern;
    }
    const std::string copy = m_folder + "/" + std::to_string(m_copies.size()) + ".supp";
    std::filesystem::copy_file(path, copy);
    std::filesystem::permissions(
        copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    return m_copies.emplace(path, copy).first->second;
  }

 private:
  std::mutex m_mutex;
  std::string m_folder;
  std::map<std::string, std::string> m_copies;
};

}  // namespace

std::string WithSuppressionsReadableByAll(const std::string& options) {
  static ReadableCopies copies;
  std::string result;
  std::string::size_type start = 0;
  while (start <= options.size()) {
    const std::string::size_type end = std::min(options.find(':', start), options.size());
    const std::string option = options.substr(start, end - start);
    if (start > 0) {
      result += ':';
    }
    if (option.starts_with(kSuppressions) && option.size() > kSuppressions.size()) {
      result.append(kSuppressions).append(copies.CopyOf(option.substr(kSuppressions.size())));
    } else {
      result += option;
    }
    start = end + 1;
  }
  return result;
}

}  // namespace huepick::wayland
