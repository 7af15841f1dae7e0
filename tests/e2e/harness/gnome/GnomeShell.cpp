// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "GnomeShell.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <QJsonDocument>
#include <QJsonObject>

#include "Command.h"
#include "Deadline.h"

namespace huepick::gnome {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

constexpr const char* kExtension = "huepick-tests@huepick.github.io";
constexpr const char* kWaylandDisplay = "wayland-0";
constexpr unsigned kEscape = 0xff1b;
// mutter's name for its first virtual monitor.
constexpr const char* kMonitor = "Meta-0";

// A bus of the session's own that anyone in the session may use: the test
// itself, the shell and whatever the session bus starts on demand.
std::string BusConfiguration(const std::string& type, const std::string& socket) {
  std::ostringstream config;
  config << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         << "<busconfig>\n  <type>" << type << "</type>\n"
         << "  <listen>unix:path=" << socket << "</listen>\n  <auth>EXTERNAL</auth>\n"
         << (type == "session" ? "  <standard_session_servicedirs/>\n" : "")
         << "  <policy context=\"default\">\n    <allow user=\"*\"/>\n    <allow own=\"*\"/>\n"
            "    <allow send_destination=\"*\"/>\n    <allow receive_sender=\"*\"/>\n  "
            "</policy>\n</busconfig>\n";
  return config.str();
}

std::string HexColour(TColor colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

// GSettings through a key file of the session's own: no animations, a plain
// desktop of one colour, no welcome tour, the tests' extension enabled, and
// mutter's fractional scaling, which also keeps the stage in logical pixels
// at every scale.
std::string Settings(TColor desktop) {
  std::ostringstream settings;
  settings << "[org/gnome/shell]\nenabled-extensions=['" << kExtension << "']\n"
           << "disable-user-extensions=false\nwelcome-dialog-last-shown-version='999'\n\n"
           << "[org/gnome/desktop/interface]\nenable-animations=false\n\n"
           << "[org/gnome/desktop/background]\npicture-uri=''\npicture-uri-dark=''\n"
           << "picture-options='none'\ncolor-shading-type='solid'\nprimary-color='"
           << HexColour(desktop) << "'\n\n"
           << "[org/gnome/desktop/screensaver]\nlock-enabled=false\n\n"
           << "[org/gnome/desktop/session]\nidle-delay=uint32 0\n\n"
           << "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n";
  return settings.str();
}

// The shell's major version, from `gnome-shell --version` ("GNOME Shell 43.9").
int ShellMajorVersion(const UnprivilegedUser& user, const PrivateDirectory& directory) {
  const e2e::Completed version = e2e::RunToCompletion(
      {user.Command({}, {"gnome-shell", "--version"}), {}, directory.File("version.log")},
      kDefaultWait);
  int major = 0;
  if (!version.Succeeded() || std::sscanf(version.output.c_str(), "GNOME Shell %d", &major) != 1) {
    throw std::runtime_error("gnome-shell --version said " + version.output);
  }
  return major;
}

// The tests' extension: it lets scripts run in the shell (Eval), as a
// developer's unsafe mode does, so that the tests can ask for the window's
// place and make the window manager's requests. Shells from 45 on load
// extensions as modules.
void InstallExtension(const PrivateDirectory& directory, int shellMajor) {
  const std::string folder = std::string("share/gnome-shell/extensions/") + kExtension + "/";
  directory.Write(folder + "metadata.json",
                  std::string("{\"uuid\": \"") + kExtension +
                      "\", \"name\": \"huepick tests\", \"description\": \"Lets the tests run "
                      "scripts in the shell.\", \"shell-version\": [\"" +
                      std::to_string(shellMajor) + "\"]}\n");
  const std::string enable = "enable() { global.context.unsafe_mode = true; }";
  directory.Write(folder + "extension.js",
                  shellMajor >= 45
                      ? "export default class { " + enable + " disable() {} }\n"
                      : "function init() { return { " + enable + ", disable() {} }; }\n");
}

// The portal's back ends a GNOME session uses, those whose UseIn names
// gnome, copied into a folder of the session's own that the portal is told
// to read: another desktop's back end installed beside them (KDE's, say)
// is then never started. Returns the folder.
std::string PinPortalBackEnds(const PrivateDirectory& directory) {
  const std::string folder = "share/xdg-desktop-portal/portals";
  for (const auto& entry :
       std::filesystem::directory_iterator("/usr/share/xdg-desktop-portal/portals")) {
    const std::string contents = e2e::ReadFile(entry.path().string());
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("UseIn=", 0) == 0 && line.find("gnome") != std::string::npos) {
        directory.Write(folder + "/" + entry.path().filename().string(), contents);
      }
    }
  }
  return directory.File(folder);
}

// The window of `appId` as the script's `w`, and `then` run on it.
std::string OnWindow(const std::string& appId, const std::string& then) {
  return "(() => { const w = global.get_window_actors().map(a => a.meta_window).find(w => "
         "w.get_wm_class() === '" +
         appId + "'); if (!w) return null; " + then + " })()";
}

}  // namespace

GnomeShell::GnomeShell(const UnprivilegedUser& user, const PrivateDirectory& directory,
                       const std::string& artifactDir, TColor desktop,
                       const e2e::DeviceScale& scale, Size layout)
    : m_user(user),
      m_directory(directory),
      m_artifactDir(artifactDir),
      m_layout(layout),
      m_scale(scale) {
  directory.Write("config/glib-2.0/settings/keyfile", Settings(desktop));
  const std::string portals = PinPortalBackEnds(directory);
  InstallExtension(directory, ShellMajorVersion(user, directory));
  m_environment = {{"HOME", directory.Path()},
                   {"XDG_RUNTIME_DIR", directory.Path()},
                   {"XDG_CONFIG_HOME", directory.File("config")},
                   {"XDG_DATA_HOME", directory.File("share")},
                   {"XDG_CACHE_HOME", directory.File("cache")},
                   {"XDG_CURRENT_DESKTOP", "GNOME"},
                   {"XDG_SESSION_TYPE", "wayland"},
                   {"GSETTINGS_BACKEND", "keyfile"},
                   {"XDG_DESKTOP_PORTAL_DIR", portals},
                   {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + directory.File("session-bus")},
                   {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + directory.File("system-bus")},
                   {"LANG", "C.UTF-8"}};
  // The shell's login manager would be systemd's on the system bus, which it
  // leaves alone without seats; headless it needs neither.
  m_systemBus = StartBus("system");
  m_sessionBus = StartBus("session");
  m_pipewire = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(m_environment, {"pipewire"}), {}, artifactDir + "/pipewire.log"});
  m_wireplumber = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(m_environment, {"wireplumber"}), {}, artifactDir + "/wireplumber.log"});
  // What the session bus starts (the portal and its GNOME back end) finds
  // the shell's display only through this.
  const e2e::Completed activation = e2e::RunToCompletion(
      {m_user.Command(m_environment, {"dbus-update-activation-environment",
                                      std::string("WAYLAND_DISPLAY=") + kWaylandDisplay,
                                      "XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland"}),
       {},
       artifactDir + "/activation-environment.log"},
      kDefaultWait);
  if (!activation.Succeeded()) {
    throw std::runtime_error("dbus-update-activation-environment " +
                             ChildProcess::Describe(activation.status) + ": " + activation.output);
  }
  const Size monitor = scale.Device(layout);
  m_shell = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(m_environment,
                     {"gnome-shell", "--headless", "--wayland", "--no-x11", "--wayland-display",
                      kWaylandDisplay, "--virtual-monitor",
                      std::to_string(monitor.width) + "x" + std::to_string(monitor.height)}),
      {},
      artifactDir + "/gnome-shell.log"});
  AwaitStarted();
}

GnomeShell::~GnomeShell() {
  // The shell client first, so that the shell sees its session end.
  m_client.reset();
  m_shell.reset();
}

std::unique_ptr<ChildProcess> GnomeShell::StartBus(const std::string& name) {
  const std::string config = m_directory.Write(
      name + "-bus.conf", BusConfiguration(name, m_directory.File(name + "-bus")));
  const std::string log = m_artifactDir + "/" + name + "-bus.log";
  auto bus = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(m_environment,
                     {"dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config}),
      {},
      log});
  // It prints its address once it listens.
  if (!Deadline(kDefaultWait).Await([&] {
        return e2e::ReadFile(log).find("unix:") != std::string::npos || bus->Poll().has_value();
      }) ||
      bus->Poll().has_value()) {
    throw std::runtime_error("the " + name + " bus " + ChildProcess::Describe(bus->Poll()) +
                             " without listening; see " + log);
  }
  return bus;
}

void GnomeShell::AwaitStarted() {
  const std::string log = m_artifactDir + "/gnome-shell.log";
  // The screenshot service is the shell's script, up once the shell is; the
  // remote desktop is mutter's, whose name can come later on a loaded machine.
  for (const auto* service : {"org.gnome.Shell.Screenshot", "org.gnome.Mutter.RemoteDesktop"}) {
    if (!AwaitBusName(service) || !IsRunning()) {
      throw std::runtime_error("gnome-shell " + ChildProcess::Describe(m_shell->Poll()) +
                               " without " + service + "; see " + log);
    }
  }
  StartClient();
  // Scripts run once the extension is on, after the start-up, which ends in the Overview.
  std::string answer;
  if (!Deadline(kDefaultWait).Await([&] {
        answer = m_client->Ask(
            "eval !Main.layoutManager._startingUp && Main.overview.visible && "
            "!Main.overview.animationInProgress");
        return answer == "ok true" || !IsRunning();
      }) ||
      !IsRunning()) {
    throw std::runtime_error("gnome-shell did not come up in the Overview (\"" + answer +
                             "\"); see " + log);
  }
  if (m_scale.numerator != m_scale.denominator) {
    ApplyScale();
    // Its monitor's screen cast, and so its remote desktop session, end with
    // the monitor's old configuration.
    StartClient();
  }
  Key(kEscape, true);
  Key(kEscape, false);
  if (!Deadline(kDefaultWait).Await([&] {
        answer = m_client->Ask("eval Main.overview.visible");
        return answer == "ok false" || !IsRunning();
      }) ||
      !IsRunning()) {
    throw std::runtime_error("Escape did not leave the Overview (\"" + answer + "\")");
  }
}

e2e::Completed GnomeShell::CallDisplayConfig(const std::string& method,
                                             const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"gdbus",
                                   "call",
                                   "--session",
                                   "--dest",
                                   "org.gnome.Mutter.DisplayConfig",
                                   "--object-path",
                                   "/org/gnome/Mutter/DisplayConfig",
                                   "--method",
                                   "org.gnome.Mutter.DisplayConfig." + method};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return e2e::RunToCompletion(
      {m_user.Command(m_environment, argv), {}, m_directory.File("display-config.log")},
      kDefaultWait);
}

void GnomeShell::ApplyScale() {
  // The monitor's one mode, at the scale, for as long as the session lasts
  // (method 1); the configuration is named by the serial of the state it changes.
  const e2e::Completed state = CallDisplayConfig("GetCurrentState", {});
  unsigned serial = 0;
  if (!state.Succeeded() || std::sscanf(state.output.c_str(), "(uint32 %u", &serial) != 1) {
    throw std::runtime_error("mutter gave no display state: " + state.output);
  }
  const Size monitor = m_scale.Device(m_layout);
  const std::string mode =
      std::to_string(monitor.width) + "x" + std::to_string(monitor.height) + "@60.000";
  const e2e::Completed applied = CallDisplayConfig(
      "ApplyMonitorsConfig", {std::to_string(serial), "1",
                              "[(0, 0, " + std::string(m_scale.text) + ", uint32 0, true, [('" +
                                  kMonitor + "', '" + mode + "', @a{sv} {})])]",
                              "@a{sv} {}"});
  if (!applied.Succeeded()) {
    throw std::runtime_error("mutter took no scale " + std::string(m_scale.text) + ": " +
                             applied.output);
  }
  // The script's answer once the scale holds, a JSON string; built by appending, as
  // g++ 12 at -O3 warns of an overlapping copy in a string put before a temporary.
  std::string held = "\"";
  held.append(m_scale.text).append(" ").append(std::to_string(m_layout.width)).append("\"");
  std::string scale;
  if (!Deadline(kDefaultWait).Await([&] {
        scale = Evaluate("global.display.get_monitor_scale(0) + ' ' + global.stage.width");
        return scale == held;
      })) {
    throw std::runtime_error("the monitor's scale and width stayed " + scale);
  }
}

bool GnomeShell::AwaitBusName(const std::string& name) {
  return e2e::RunToCompletion({m_user.Command(m_environment, {"gdbus", "wait", "--session",
                                                              "--timeout", "15", name}),
                               {},
                               m_directory.File("gdbus-wait.log")},
                              std::chrono::milliseconds{16000})
      .Succeeded();
}

void GnomeShell::StartClient() {
  m_client.reset();
  m_client = std::make_unique<wayland::CommandChannel>(
      m_user.Command(m_environment, {m_directory.Install(HUEPICK_SHELL_CLIENT, "shell-client")}),
      m_artifactDir + "/shell-client.log", "shell client", "ready");
}

std::map<std::string, std::string> GnomeShell::ClientEnvironment() const {
  std::map<std::string, std::string> environment = m_environment;
  environment["WAYLAND_DISPLAY"] = kWaylandDisplay;
  return environment;
}

void GnomeShell::MovePointer(double deviceX, double deviceY) {
  std::ostringstream command;
  command.precision(17);
  command << "move " << deviceX << " " << deviceY;
  m_client->Expect(command.str(), "ok");
}

void GnomeShell::Button(int code, bool pressed) {
  m_client->Expect((pressed ? "press " : "release ") + std::to_string(code), "ok");
}

void GnomeShell::Key(unsigned keysym, bool pressed) {
  m_client->Expect((pressed ? "keydown " : "keyup ") + std::to_string(keysym), "ok");
}

void GnomeShell::Screenshot(Rect area, const std::string& path) {
  std::ostringstream command;
  command << "shot " << area.left << " " << area.top << " " << area.width << " " << area.height
          << " " << path;
  m_client->Expect(command.str(), "ok");
}

std::string GnomeShell::Evaluate(const std::string& script) {
  const std::string answer = m_client->Ask("eval " + script);
  if (answer.rfind("ok ", 0) != 0) {
    throw std::runtime_error("the shell could not run " + script + ": " + answer);
  }
  return answer.substr(3);
}

std::optional<GnomeShell::Window> GnomeShell::FindWindow(const std::string& appId) {
  const QJsonDocument found = QJsonDocument::fromJson(QByteArray::fromStdString(Evaluate(
      OnWindow(appId,
               "const f = w.get_frame_rect(); const b = w.get_buffer_rect(); return {title: "
               "w.get_title(), x: f.x, y: f.y, width: f.width, height: f.height, bx: b.x, by: b.y, "
               "bwidth: b.width, bheight: b.height, focused: w.has_focus(), maximised: "
               "w.get_maximized() === 3, minimised: w.minimized, shown: !w.is_hidden()};"))));
  if (!found.isObject()) {
    return std::nullopt;
  }
  const QJsonObject window = found.object();
  return Window{
      window["title"].toString().toStdString(),
      {window["x"].toInt(), window["y"].toInt(), window["width"].toInt(), window["height"].toInt()},
      {window["bx"].toInt(), window["by"].toInt(), window["bwidth"].toInt(),
       window["bheight"].toInt()},
      window["focused"].toBool(),
      window["maximised"].toBool(),
      window["minimised"].toBool(),
      window["shown"].toBool()};
}

bool GnomeShell::CommandWindow(const std::string& appId, const std::string& action) {
  return Evaluate(OnWindow(appId, action + "; return true;")) == "true";
}

}  // namespace huepick::gnome
