/*
 * Starts a headless weston in a private directory and gives its clients the environment to reach
 * it. The constructor returns only once the socket is there; clients find it because both
 * environments name the same XDG_RUNTIME_DIR and the client's WAYLAND_DISPLAY is the socket's
 * name.
 */
#include "Weston.h"

#include <sys/stat.h>

#include <stdexcept>

#include "Deadline.h"

namespace huepick::wayland {
namespace {

constexpr const char* kSocket = "wayland-weston";

}  // namespace

// Only a reference to `directory` is kept, so it must outlive this object.
Weston::Weston(const UnprivilegedUser& user, const PrivateDirectory& directory,
               const std::string& artifactDir)
    : m_directory(directory) {
  const std::map<std::string, std::string> environment = {
      {"HOME", directory.Path()}, {"XDG_RUNTIME_DIR", directory.Path()}, {"LANG", "C.UTF-8"}};
  m_process = std::make_unique<e2e::ChildProcess>(e2e::ChildProcess::Options{
      user.Command(environment,
                   {"weston", "--backend=headless-backend.so", std::string("--socket=") + kSocket,
                    "--width=1280", "--height=720", "--idle-time=0", "--no-config"}),
      {},
      artifactDir + "/weston.log"});
  const std::string socket = directory.File(kSocket);
  // The wait also ends when weston exits, so a failed start is reported without waiting out the
  // deadline; the Poll() after it tells that case from a listening weston.
  const bool listening = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    struct stat status {};
    return (stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) ||
           m_process->Poll().has_value();
  });
  if (!listening || m_process->Poll()) {
    throw std::runtime_error("weston " + e2e::ChildProcess::Describe(m_process->Poll()) +
                             " without listening on " + socket + "; see " + artifactDir +
                             "/weston.log");
  }
}

std::map<std::string, std::string> Weston::ClientEnvironment() const {
  return {{"HOME", m_directory.Path()},
          {"XDG_RUNTIME_DIR", m_directory.Path()},
          {"XDG_CONFIG_HOME", m_directory.File("config")},
          {"WAYLAND_DISPLAY", kSocket},
          {"LANG", "C.UTF-8"}};
}

}  // namespace huepick::wayland
