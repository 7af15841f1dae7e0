// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WindowManager.h"

#include <X11/Xatom.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Deadline.h"

namespace huepick::e2e {
namespace {

std::string Configuration(const WindowManager::Rules& rules) {
  std::string applications;
  if (rules.start != WindowManager::StartState::AsAsked) {
    const std::string setting = rules.start == WindowManager::StartState::Maximised
                                    ? "<maximized>yes</maximized>"
                                    : "<iconic>yes</iconic>";
    applications = "    <application class=\"" + rules.windowClass + "\">\n      " + setting +
                   "\n    </application>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
         "  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>\n"
         "  <placement><policy>Smart</policy></placement>\n"
         "  <theme><name>Clearlooks</name><animateIconify>no</animateIconify></theme>\n"
         "  <desktops><number>1</number></desktops>\n"
         "  <keyboard></keyboard>\n"
         // Only the frame's bottom-right corner reacts to the pointer: a person's resize.
         "  <mouse>\n"
         "    <dragThreshold>1</dragThreshold>\n"
         "    <context name=\"BRCorner\">\n"
         "      <mousebind button=\"Left\" action=\"Drag\"><action name=\"Resize\"/></mousebind>\n"
         "    </context>\n"
         "  </mouse>\n"
         "  <applications>\n" +
         applications +
         "  </applications>\n"
         "</openbox_config>\n";
}

// Openbox announces itself on the root window once it manages the screen.
bool ManagerRunning(XConnection& x) {
  const auto check = x.WindowList(x.Root(), "_NET_SUPPORTING_WM_CHECK");
  if (check.empty()) {
    return false;
  }
  const auto self = x.WindowList(check.front(), "_NET_SUPPORTING_WM_CHECK");
  return !self.empty() && self.front() == check.front();
}

// Openbox announces itself before it has loaded its theme and entered its
// event loop, and a window mapped in between can stay unmanaged. It answers a
// request for a window's frame extents from that loop only, so the answer
// shows that it manages the windows mapped from then on. The request goes
// again now and then, in case one sent during its start is lost.
bool HandlesRequests(XConnection& x) {
  const Window probe = XCreateSimpleWindow(x.Get(), x.Root(), 0, 0, 1, 1, 0, 0, 0);
  int polls = 0;
  const bool answered = Deadline(kDefaultWait).Await([&] {
    if (polls++ % 20 == 0) {
      x.SendToWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    }
    return x.CardinalList(probe, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4;
  });
  XDestroyWindow(x.Get(), probe);
  x.Sync();
  return answered;
}

}  // namespace

WindowManager::WindowManager(XConnection& x, const std::string& displayName,
                             const std::string& artifactDir, const Rules& rules) {
  const std::string configPath = artifactDir + "/openbox-rc.xml";
  // Without it openbox would run on its defaults, menus on the desktop and all.
  if (!(std::ofstream(configPath) << Configuration(rules))) {
    throw std::runtime_error("could not write " + configPath);
  }
  const std::string home = artifactDir + "/home";
  std::filesystem::create_directories(home);

  ChildProcess::Options options;
  options.argv = {"openbox", "--config-file", configPath, "--sm-disable"};
  options.environment = {{"DISPLAY", displayName},
                         {"HOME", home},
                         {"XDG_CONFIG_HOME", home + "/config"},
                         {"XDG_CACHE_HOME", home + "/cache"}};
  options.logPath = artifactDir + "/openbox.log";
  m_process = std::make_unique<ChildProcess>(options);

  if (!Deadline(kDefaultWait).Await([&] {
        return ManagerRunning(x) || m_process->Poll().has_value();
      }) ||
      !ManagerRunning(x) || !HandlesRequests(x)) {
    throw std::runtime_error("openbox did not start (" + ChildProcess::Describe(m_process->Poll()) +
                             "); see " + options.logPath);
  }
}

}  // namespace huepick::e2e
