#pragma once

#include <map>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "PrivateDirectory.h"
#include "UnprivilegedUser.h"

namespace huepick::wayland {

// weston on its headless backend, where Qt draws the windows' frames itself
// (client-side decorations): weston offers no server-side ones.
class Weston {
 public:
  Weston(const UnprivilegedUser& user, const PrivateDirectory& directory,
         const std::string& artifactDir);

  // The environment a client of this compositor runs in.
  [[nodiscard]] std::map<std::string, std::string> ClientEnvironment() const;

 private:
  const PrivateDirectory& m_directory;
  std::unique_ptr<e2e::ChildProcess> m_process;
};

}  // namespace huepick::wayland
