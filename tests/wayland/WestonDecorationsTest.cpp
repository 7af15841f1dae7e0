#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Command.h"
#include "Deadline.h"
#include "Geometry.h"
#include "PickerLayout.h"
#include "WaylandPickerTest.h"
#include "Weston.h"

namespace huepick::wayland {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

// What the program asked weston for, read from its protocol log, up to its
// first picture: by then it has laid out its frame and its minimum.
struct FirstRequests {
  std::optional<Size> windowGeometry;
  std::optional<Size> minimum;
};

// The arguments of a request in the log's "-> interface@id.request(...)" line.
std::optional<std::string> ArgumentsOf(const std::string& line, const std::string& interface,
                                       const std::string& request) {
  const std::size_t sent = line.find("-> " + interface + "@");
  const std::size_t named = line.find("." + request + "(", sent);
  if (sent == std::string::npos || named == std::string::npos) {
    return std::nullopt;
  }
  return line.substr(named + request.size() + 2);
}

std::optional<FirstRequests> ReadUpToFirstBuffer(const std::string& log) {
  FirstRequests requests;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    Size size;
    int x = 0;
    int y = 0;
    if (const auto geometry = ArgumentsOf(line, "xdg_surface", "set_window_geometry")) {
      if (std::sscanf(geometry->c_str(), "%d, %d, %d, %d", &x, &y, &size.width, &size.height) ==
          4) {
        requests.windowGeometry = size;
      }
    } else if (const auto minimum = ArgumentsOf(line, "xdg_toplevel", "set_min_size")) {
      if (std::sscanf(minimum->c_str(), "%d, %d", &size.width, &size.height) == 2) {
        requests.minimum = size;
      }
    } else if (ArgumentsOf(line, "wl_surface", "attach") && requests.windowGeometry) {
      return requests;
    }
  }
  return std::nullopt;
}

// Weston constrains the window geometry, which holds the frame Qt draws, so
// the minimum the program asks for must be the whole outer minimum.
TEST(WestonDecorationsTest, TheWindowGeometryWithQtsFrameIsAtLeast200By200) {
  const std::string artifactDir = e2e::ArtifactDirOfCurrentTest(HUEPICK_WAYLAND_ARTIFACTS);
  const UnprivilegedUser user = UnprivilegedUser::ForTests(artifactDir + "/useradd.log");
  const PrivateDirectory directory(user);
  const Weston weston(user, directory, artifactDir);
  std::map<std::string, std::string> environment = weston.ClientEnvironment();
  environment["QT_QPA_PLATFORM"] = "wayland";
  environment["QT_WAYLAND_DECORATION"] = "bradient";
  environment["WAYLAND_DEBUG"] = "client";
  ChildProcess program(
      {user.Command(environment, {directory.Install(HUEPICK_EXECUTABLE, "huepick")}),
       {},
       artifactDir + "/huepick.log"});

  std::optional<FirstRequests> requests;
  Deadline(kDefaultWait).Await([&] {
    requests = ReadUpToFirstBuffer(ReadFile(program.LogPath()));
    return requests.has_value() || program.Poll().has_value();
  });
  ASSERT_TRUE(requests) << "no first picture after a window geometry; the program "
                        << ChildProcess::Describe(program.Poll()) << ", see " << program.LogPath();
  ASSERT_TRUE(requests->minimum) << "no minimum size asked for; see " << program.LogPath();
  // Qt's frame is part of the geometry: wider and taller than the client area.
  EXPECT_GT(requests->windowGeometry->width, e2e::kDesignClientSize.width);
  EXPECT_GT(requests->windowGeometry->height, e2e::kDesignClientSize.height);
  EXPECT_EQ(*requests->minimum, (Size{200, 200}));
}

}  // namespace
}  // namespace huepick::wayland
