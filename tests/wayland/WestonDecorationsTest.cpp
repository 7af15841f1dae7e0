#include <gtest/gtest.h>

#include <regex>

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

std::optional<FirstRequests> ReadUpToFirstBuffer(const std::string& log) {
  static const std::regex request(
      R"(-> (xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, |xdg_toplevel@\d+\.set_min_size\(|wl_surface@\d+\.attach\()(\d+)?(?:, )?(\d+)?)");
  FirstRequests requests;
  for (auto match = std::sregex_iterator(log.begin(), log.end(), request);
       match != std::sregex_iterator(); ++match) {
    const std::string what = (*match)[1];
    const auto size = [&] { return Size{std::stoi((*match)[2]), std::stoi((*match)[3])}; };
    if (what.find("set_window_geometry") != std::string::npos) {
      requests.windowGeometry = size();
    } else if (what.find("set_min_size") != std::string::npos) {
      requests.minimum = size();
    } else if (requests.windowGeometry) {
      return requests;
    }
  }
  return std::nullopt;
}

// Weston constrains the window geometry, which holds the frame Qt draws, so
// the minimum the program asks for must be the whole outer minimum.
TEST(WestonDecorationsTest, TheWindowGeometryWithQtsFrameIsAtLeast200By200) {
  const std::string artifactDir = ArtifactDirOfCurrentTest();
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
