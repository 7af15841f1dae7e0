// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Sway.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "Deadline.h"

namespace huepick::wayland {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

// sway centres a floating window, and resizes it about its centre, at half
// pixels as often as not. It shows the window at whole pixels but measures
// the pointer from the unrounded corner, so a press would land half a pixel
// off what the screen shows under it; on a whole-pixel corner the two agree.
constexpr const char* kPlaceAtCorner = "move absolute position 100 px 100 px";

std::string HexColour(TColor colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

std::string Configuration(TColor desktop, const e2e::DeviceScale& scale, Size layout,
                          int refreshHz) {
  std::ostringstream config;
  config << "xwayland disable\n"
         << "output HEADLESS-1 resolution " << scale.Device(layout.width) << "x"
         << scale.Device(layout.height);
  if (refreshHz > 0) {
    config << "@" << refreshHz << "Hz";
  }
  config << " position 0 0 scale " << scale.text << " bg " << HexColour(desktop) << " solid_color\n"
         << "focus_follows_mouse no\n"
         << "for_window [app_id=\".*\"] floating enable\n";
  return config.str();
}

Rect RectOf(const QJsonValue& value) {
  const QJsonObject rect = value.toObject();
  return {rect["x"].toInt(), rect["y"].toInt(), rect["width"].toInt(), rect["height"].toInt()};
}

std::optional<QJsonObject> FindNode(const QJsonObject& node, const QString& appId) {
  if (node["app_id"].toString() == appId) {
    return node;
  }
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue child : node[children].toArray()) {
      if (auto found = FindNode(child.toObject(), appId)) {
        return found;
      }
    }
  }
  return std::nullopt;
}

QJsonDocument Parse(const Completed& reply) {
  return reply.Succeeded() ? QJsonDocument::fromJson(QByteArray::fromStdString(reply.output))
                           : QJsonDocument();
}

}  // namespace

Sway::Sway(const UnprivilegedUser& user, const PrivateDirectory& directory,
           const std::string& artifactDir, TColor desktop, const e2e::DeviceScale& scale,
           Size layout, int refreshHz)
    : m_user(user), m_directory(directory), m_artifactDir(artifactDir), m_scale(scale) {
  const std::string config =
      directory.Write("sway.conf", Configuration(desktop, scale, layout, refreshHz));
  std::map<std::string, std::string> environment = {{"HOME", directory.Path()},
                                                    {"XDG_RUNTIME_DIR", directory.Path()},
                                                    {"XDG_CONFIG_HOME", directory.File("config")},
                                                    {"SWAYSOCK", directory.File("sway.sock")},
                                                    {"WLR_BACKENDS", "headless"},
                                                    {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                                    {"WLR_RENDERER", "pixman"},
                                                    {"LANG", "C.UTF-8"}};
  m_process = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(environment, {"sway", "--config", config}), {}, artifactDir + "/sway.log"});
  AwaitReady();
}

void Sway::AwaitReady() {
  const Deadline deadline(kDefaultWait);
  const bool ready = deadline.Await([&] {
    if (!IsRunning()) {
      return true;
    }
    const QJsonDocument outputs = Parse(Message({"-t", "get_outputs"}));
    for (const QJsonValue output : outputs.array()) {
      if (output["active"].toBool()) {
        const Rect rect = RectOf(output["rect"]);
        m_layout = {rect.left + rect.width, rect.top + rect.height};
        return true;
      }
    }
    return false;
  });
  if (!ready || !IsRunning()) {
    throw std::runtime_error("sway " + ChildProcess::Describe(m_process->Poll()) +
                             " without an active output; see " + m_artifactDir + "/sway.log");
  }
  // Its IPC answers only once the display socket is listening, so it is there by now.
  for (const auto& entry : std::filesystem::directory_iterator(m_directory.Path())) {
    const std::string name = entry.path().filename().string();
    const std::string number = name.substr(0, 8) == "wayland-" ? name.substr(8) : "";
    if (entry.is_socket() && !number.empty() &&
        number.find_first_not_of("0123456789") == std::string::npos) {
      m_waylandDisplay = name;
    }
  }
  if (m_waylandDisplay.empty()) {
    throw std::runtime_error("sway runs but offers no Wayland socket in " + m_directory.Path());
  }
}

std::map<std::string, std::string> Sway::ClientEnvironment() const {
  return {{"HOME", m_directory.Path()},
          {"XDG_RUNTIME_DIR", m_directory.Path()},
          {"XDG_CONFIG_HOME", m_directory.File("config")},
          {"WAYLAND_DISPLAY", m_waylandDisplay},
          {"SWAYSOCK", m_directory.File("sway.sock")},
          {"LANG", "C.UTF-8"}};
}

Completed Sway::Message(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv = {"swaymsg", "--raw"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return e2e::RunToCompletion(
      {m_user.Command(ClientEnvironment(), argv), {}, m_directory.File("swaymsg.out")},
      kDefaultWait);
}

std::optional<Sway::View> Sway::FindView(const std::string& appId) const {
  const QJsonDocument tree = Parse(Message({"-t", "get_tree"}));
  const std::optional<QJsonObject> node = FindNode(tree.object(), QString::fromStdString(appId));
  if (!node) {
    return std::nullopt;
  }
  // "rect" leaves out the title bar that "deco_rect" holds; "window_rect" is
  // the surface inside "rect".
  const Rect outer = RectOf((*node)["rect"]);
  const Rect surface = RectOf((*node)["window_rect"]);
  const Rect title = RectOf((*node)["deco_rect"]);
  return View{(*node)["id"].toInt(),
              (*node)["name"].toString().toStdString(),
              appId,
              {outer.left + surface.left, outer.top + surface.top, surface.width, surface.height},
              {outer.width - surface.width, outer.height + title.height - surface.height}};
}

bool Sway::CommandView(const View& view, const std::string& command) const {
  const QJsonDocument reply =
      Parse(Message({"[con_id=" + std::to_string(view.id) + "] " + command}));
  return !reply.array().isEmpty() && reply.array().first()["success"].toBool();
}

bool Sway::RequestClientSize(const View& view, Size client) const {
  return CommandView(
      view, "resize set width " + std::to_string(client.width + view.decorations.width) +
                " px height " + std::to_string(client.height + view.decorations.height) + " px, " +
                kPlaceAtCorner);
}

bool Sway::PlaceAtCorner(const View& view) const { return CommandView(view, kPlaceAtCorner); }

bool Sway::PlaceAt(const View& view, Point corner) const {
  return CommandView(view, "move absolute position " + std::to_string(corner.x) + " px " +
                               std::to_string(corner.y) + " px");
}

}  // namespace huepick::wayland
