// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <filesystem>
#include <string>

#include "Command.h"
#include "Deadline.h"
#include "PrivateBusConfig.h"
#include "SwatchMenuEntries.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using e2e::Deadline;
using e2e::kDefaultWait;
using e2e::ReadFile;
using e2e::SwatchMenuEntry;

constexpr const char* kBackendName = "org.freedesktop.impl.portal.desktop.huepicktest";

struct Answer {
  const char* name;
  // How the back end answers the pick.
  const char* how;
  // What the foreground swatch shows afterwards.
  TColor foreground;
};

// A pick through the foreground swatch's menu on sway, with the real
// xdg-desktop-portal and a Screenshot back end of the tests' own on the
// session's bus.
class PortalPickTest : public WaylandPickerTest, public ::testing::WithParamInterface<Answer> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WaylandPickerTest::SetUp());
    const PrivateDirectory& directory = Session().Directory();
    const std::string socket = directory.File("bus");
    const std::string address = "unix:path=" + socket;
    Session().RunBeside(
        {"dbus-daemon",
         "--config-file=" + directory.Write("bus.conf", huepick::testing::kPrivateBusConfig),
         "--nofork", "--address=" + address},
        {}, "bus.log");
    ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return std::filesystem::exists(socket); }))
        << "no session bus came up";

    const std::string backend = Session().RunBeside(
        {directory.Install(HUEPICK_FAKE_BACKEND, "fake-backend"), kBackendName, GetParam().how},
        {{"DBUS_SESSION_BUS_ADDRESS", address}}, "backend.log");
    ASSERT_TRUE(Awaits(backend, "serving as"));
    // Found as xdg-desktop-portal finds every back end: by UseIn (1.16) or by
    // a portals.conf (1.18 on) in XDG_DESKTOP_PORTAL_DIR.
    directory.Write("huepicktest.portal",
                    std::string("[portal]\nDBusName=") + kBackendName +
                        "\nInterfaces=org.freedesktop.impl.portal.Screenshot;"
                        "org.freedesktop.impl.portal.Access;\nUseIn=huepicktest\n");
    directory.Write("huepicktest-portals.conf", "[preferred]\ndefault=huepicktest\n");
    const std::string portal = Session().RunBeside({HUEPICK_XDG_DESKTOP_PORTAL, "-v"},
                                                   {{"DBUS_SESSION_BUS_ADDRESS", address},
                                                    {"XDG_DESKTOP_PORTAL_DIR", directory.Path()},
                                                    {"XDG_CURRENT_DESKTOP", "huepicktest"}},
                                                   "portal.log");
    ASSERT_TRUE(Awaits(portal, "org.freedesktop.portal.Desktop acquired"));

    // The program asks the portal what it can do as it starts.
    ASSERT_TRUE(ClosesCleanly());
    Session().AddProgramEnvironment({{"DBUS_SESSION_BUS_ADDRESS", address}});
    ASSERT_NO_FATAL_FAILURE(StartProgram("huepick-with-portal.log"));
  }

  // Waits until the log at `path` holds `text`.
  static ::testing::AssertionResult Awaits(const std::string& path, const std::string& text) {
    if (Deadline(kDefaultWait).Await([&] {
          return ReadFile(path).find(text) != std::string::npos;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << text << "\" never came; see " << path;
  }
};

TEST_P(PortalPickTest, MenuPicksThroughThePortal) {
  ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(e2e::Swatch::Foreground, SwatchMenuEntry::PickFromScreen));
  EXPECT_TRUE(Shows({Foreground(GetParam().foreground), Background(clBlack)}));
}

// The colour as v / 255 for each channel, as a portal sends a pixel.
INSTANTIATE_TEST_SUITE_P(
    Answers, PortalPickTest,
    ::testing::Values(Answer{"Colour",
                             "colour 0.22745098039215686 0.4823529411764706 0.7843137254901961",
                             MakeColour(58, 123, 200)},
                      Answer{"Cancel", "cancel", clWhite}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::wayland
