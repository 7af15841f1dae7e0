// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "KWin.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Deadline.h"
#include "DisplayUnavailable.h"

namespace huepick::kwin {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

constexpr const char* kSocket = "huepick-kwin";

// A session bus that activates the desktop's services (the portal and its
// KDE back end) as a login session's would.
std::string BusConfiguration(const std::string& socketPath) {
  return "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:path=" +
         socketPath +
         "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <standard_session_servicedirs/>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
}

// Both releases' scripting: KWin 6 lists windows with windowList() and has
// clientGeometry, KWin 5.27 clientList() and the surface's bufferGeometry.
constexpr const char* kWindowsOf = R"(
function huepickWindows(appId) {
  var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
  var found = [];
  for (var i = 0; i < all.length; ++i) {
    if (all[i].desktopFileName == appId || all[i].resourceClass == appId) {
      found.push(all[i]);
    }
  }
  return found;
}
function huepickRect(r) {
  return [Math.round(r.x), Math.round(r.y), Math.round(r.width), Math.round(r.height)].join(" ");
}
)";

// KWin 6 composites with OpenGL only on a GPU's render node (5.27 takes
// Mesa's software OpenGL without one), and in software it offers no
// ScreenShot2; so there it draws its output into a window of an X server of
// the tests' own, which they read back.
bool ComposesInSoftware(const e2e::Completed& version) {
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (node.path().filename().string().starts_with("renderD")) {
      return false;
    }
  }
  // Its version is the line "kwin 6.3.6", among Qt's warnings.
  std::istringstream lines(version.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("kwin ") && line.size() > 5 && std::isdigit(line[5]) != 0) {
      return std::stoi(line.substr(5)) >= 6;
    }
  }
  throw std::runtime_error("kwin_wayland --version said: " + version.output);
}

// KWin's stored configuration of its X11 windowed output, which it takes
// over the scale given on its command line: the one output at `scale`.
std::string OutputConfiguration(const std::string& scale) {
  return R"([{"name": "outputs", "data": [{"connectorName": "X11-0", "scale": )" + scale +
         R"(}]},
 {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
  "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}]
)";
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

KWin::KWin(const UnprivilegedUser& user, const PrivateDirectory& directory,
           const std::string& artifactDir, const e2e::DeviceScale& scale, Size layout)
    : m_user(user),
      m_directory(directory),
      m_artifactDir(artifactDir),
      m_scale(scale),
      m_layout(layout),
      m_busAddress("unix:path=" + directory.File("bus")) {
  const std::map<std::string, std::string> environment = ClientEnvironment();
  const std::string busConfig =
      directory.Write("bus.conf", BusConfiguration(directory.File("bus")));
  m_bus = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(environment, {"dbus-daemon", "--nofork", "--config-file=" + busConfig}),
      {},
      artifactDir + "/dbus-daemon.log"});
  // The installed binary carries a file capability that a process without it
  // may not take on; a copy carries none. KWin's own platform plugin loads
  // only into a program of that name.
  const std::string binary = directory.Install("/usr/bin/kwin_wayland", "kwin_wayland");
  std::vector<std::string> argv = {binary, "--virtual"};
  // The virtual output's size is in device pixels, the windowed one's in
  // logical ones, which KWin multiplies by the scale.
  Size output = scale.Device(layout);
  if (ComposesInSoftware(e2e::RunToCompletion(
          {m_user.Command(environment, {binary, "--version"}), {}, directory.File("version.log")},
          kDefaultWait))) {
    m_screen = std::make_unique<e2e::VirtualScreen>(artifactDir, scale.Device(layout));
    directory.Write("config/kwinoutputconfig.json", OutputConfiguration(scale.text));
    argv = {binary, "--x11-display", m_screen->DisplayName()};
    output = layout;
  }
  argv.insert(argv.end(), {"--no-lockscreen", "--no-kactivities", "--socket", kSocket, "--width",
                           std::to_string(output.width), "--height", std::to_string(output.height),
                           "--scale", scale.text});
  std::map<std::string, std::string> kwinEnvironment = environment;
  kwinEnvironment.erase("WAYLAND_DISPLAY");
  kwinEnvironment["KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"] = "1";
  kwinEnvironment["KWIN_WAYLAND_NO_PERMISSION_CHECKS"] = "1";
  kwinEnvironment["QT_LOGGING_RULES"] = "kwin_scripting.debug=true";
  m_kwin = std::make_unique<ChildProcess>(
      ChildProcess::Options{m_user.Command(kwinEnvironment, argv), {}, artifactDir + "/kwin.log"});
  AwaitReady();
}

void KWin::AwaitReady() {
  const Deadline deadline(kDefaultWait);
  const auto compositor = [&](const char* property) {
    return Bus({"org.kde.KWin", "/Compositor", "org.freedesktop.DBus.Properties.Get",
                "org.kde.kwin.Compositing", property})
        .output;
  };
  const bool active = deadline.Await(
      [&] { return !IsRunning() || compositor("active").find("true") != std::string::npos; });
  if (m_screen) {
    // Its output is there from its first frame on.
    if (!active || !IsRunning()) {
      throw std::runtime_error("KWin " + ChildProcess::Describe(m_kwin->Poll()) +
                               " without compositing on " + m_screen->DisplayName() + "; see " +
                               m_artifactDir + "/kwin.log");
    }
    return;
  }
  // On its virtual back end KWin offers ScreenShot2 only where it composites with OpenGL.
  if (IsRunning() && compositor("compositingType").find("qpainter") != std::string::npos) {
    throw e2e::DisplayUnavailable(
        "KWin composites in software on its virtual output here, and so offers no ScreenShot2 "
        "for the pictures");
  }
  const bool ready = deadline.Await([&] {
    return !IsRunning() || Bus({"org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                                "org.freedesktop.DBus.Introspectable.Introspect"})
                               .Succeeded();
  });
  if (!ready || !IsRunning()) {
    throw std::runtime_error("KWin " + ChildProcess::Describe(m_kwin->Poll()) +
                             " without its ScreenShot2 interface; see " + m_artifactDir +
                             "/kwin.log");
  }
}

std::map<std::string, std::string> KWin::ClientEnvironment() const {
  return {{"HOME", m_directory.Path()},
          {"XDG_RUNTIME_DIR", m_directory.Path()},
          {"XDG_CONFIG_HOME", m_directory.File("config")},
          {"XDG_CURRENT_DESKTOP", "KDE"},
          // Qt 5, as Plasma's portal back end is, chooses Wayland only by this.
          {"XDG_SESSION_TYPE", "wayland"},
          {"WAYLAND_DISPLAY", kSocket},
          {"DBUS_SESSION_BUS_ADDRESS", m_busAddress},
          {"LANG", "C.UTF-8"}};
}

e2e::Completed KWin::Bus(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv = {"gdbus",         "call",          "--session",
                                   "--dest",        arguments.at(0), "--object-path",
                                   arguments.at(1), "--method",      arguments.at(2)};
  argv.insert(argv.end(), arguments.begin() + 3, arguments.end());
  return e2e::RunToCompletion(
      {m_user.Command(ClientEnvironment(), argv), {}, m_directory.File("gdbus.out")}, kDefaultWait);
}

std::vector<std::string> KWin::RunScript(const std::string& body) {
  const std::string name = "huepick" + std::to_string(++m_scripts);
  const std::string marker = name + " ";
  const std::string path = m_directory.Write(
      name + ".js", std::string(kWindowsOf) + "function out(text) { print(" + Quoted(marker) +
                        " + text); }\n" + body + "\nout(\"end\");\n");
  const e2e::Completed loaded =
      Bus({"org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript", path, name});
  // "(3,)": the script's number, which names its object.
  const std::string number = loaded.output.substr(1, loaded.output.find(',') - 1);
  if (!loaded.Succeeded() || number.empty() || number[0] == '-') {
    throw std::runtime_error("KWin loaded no script: " + loaded.output);
  }
  // KWin 5.27 names a script's object by its number alone, KWin 6 under /Scripting.
  if (!Bus({"org.kde.KWin", "/Scripting/Script" + number, "org.kde.kwin.Script.run"}).Succeeded() &&
      !Bus({"org.kde.KWin", "/" + number, "org.kde.kwin.Script.run"}).Succeeded()) {
    throw std::runtime_error("KWin did not run the script " + path);
  }
  std::vector<std::string> lines;
  const bool ended = Deadline(kDefaultWait).Await([&] {
    lines.clear();
    std::istringstream log(e2e::ReadFile(m_artifactDir + "/kwin.log"));
    for (std::string line; std::getline(log, line);) {
      const auto at = line.find(marker);
      if (at == std::string::npos) {
        continue;
      }
      const std::string text = line.substr(at + marker.size());
      if (text == "end") {
        return true;
      }
      lines.push_back(text);
    }
    return false;
  });
  static_cast<void>(
      Bus({"org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript", name}));
  if (!ended) {
    throw std::runtime_error("the script " + path + " did not finish; see " + m_artifactDir +
                             "/kwin.log");
  }
  return lines;
}

bool KWin::HasObject(const std::string& path) const {
  return Bus({"org.kde.KWin", path, "org.freedesktop.DBus.Introspectable.Introspect"})
             .output.find("<interface name=\"org.kde") != std::string::npos;
}

std::string KWin::WatchBus(const std::string& match, const std::string& logName) {
  std::string log = m_artifactDir + "/" + logName;
  m_watchers.push_back(std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(ClientEnvironment(), {"dbus-monitor", "--session", match}), {}, log}));
  return log;
}

std::optional<KWin::Window> KWin::FindWindow(const std::string& appId) {
  const std::vector<std::string> lines =
      RunScript("huepickWindows(" + Quoted(appId) +
                ").forEach(function (w) {\n"
                "  out([w.internalId, huepickRect(w.frameGeometry),\n"
                "       huepickRect(w.clientGeometry || w.bufferGeometry), w.minimized ? 1 : "
                "0].join(\" \"));\n"
                "});");
  if (lines.empty()) {
    return std::nullopt;
  }
  std::istringstream fields(lines.back());
  Window window;
  int minimised = 0;
  fields >> window.id >> window.frame.left >> window.frame.top >> window.frame.width >>
      window.frame.height >> window.client.left >> window.client.top >> window.client.width >>
      window.client.height >> minimised;
  window.minimised = minimised != 0;
  return fields ? std::optional<Window>(window) : std::nullopt;
}

bool KWin::CommandWindow(const Window& window, const std::string& statement) {
  const std::vector<std::string> lines =
      RunScript("huepickWindows(" + Quoted(HUEPICK_APP_ID) +
                ").forEach(function (w) {\n"
                "  if (w.internalId.toString() == " +
                Quoted(window.id) + ") { " + statement + "; out(\"done\"); }\n});");
  return !lines.empty();
}

bool KWin::RequestClientSize(const Window& window, Size client) {
  const Size frame{client.width + window.frame.width - window.client.width,
                   client.height + window.frame.height - window.client.height};
  std::ostringstream statement;
  statement << "w.frameGeometry = {x: " << window.frame.left << ", y: " << window.frame.top
            << ", width: " << frame.width << ", height: " << frame.height << "}";
  return CommandWindow(window, statement.str());
}

bool KWin::PlaceAt(const Window& window, Point corner) {
  std::ostringstream statement;
  statement << "w.frameGeometry = {x: " << corner.x << ", y: " << corner.y
            << ", width: " << window.frame.width << ", height: " << window.frame.height << "}";
  return CommandWindow(window, statement.str());
}

}  // namespace huepick::kwin
