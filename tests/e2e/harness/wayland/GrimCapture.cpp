// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "GrimCapture.h"

#include <sstream>
#include <stdexcept>

#include "Command.h"
#include "Deadline.h"

namespace huepick::wayland {

ClientImage GrimCapture(const UnprivilegedUser& user,
                        const std::map<std::string, std::string>& environment,
                        const PrivateDirectory& directory, Rect area, int scale) {
  if (area.width <= 0 || area.height <= 0) {
    return {};
  }
  const std::string path = directory.File("shot.ppm");
  std::ostringstream geometry;
  geometry << area.left << "," << area.top << " " << area.width << "x" << area.height;
  const Rect device{area.left * scale, area.top * scale, area.width * scale, area.height * scale};
  const e2e::Completed grim = e2e::RunToCompletion(
      {user.Command(environment,
                    {"grim", "-t", "ppm", "-s", std::to_string(scale), "-g", geometry.str(), path}),
       {},
       directory.File("grim.log")},
      e2e::kDefaultWait);
  if (!grim.Succeeded()) {
    throw std::runtime_error("grim " + e2e::ChildProcess::Describe(grim.status) + ": " +
                             grim.output);
  }
  const std::string ppm = e2e::ReadFile(path);
  std::istringstream header(ppm);
  std::string magic;
  int width = 0;
  int height = 0;
  int maximum = 0;
  header >> magic >> width >> height >> maximum;
  const auto pixelsStart = static_cast<std::size_t>(header.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(device.width) * device.height;
  if (!header || magic != "P6" || maximum != 255 || width != device.width ||
      height != device.height || ppm.size() != pixelsStart + 3 * size) {
    throw std::runtime_error("grim wrote no " + std::to_string(device.width) + " x " +
                             std::to_string(device.height) + " picture to " + path);
  }
  ClientImage shot{device.Extent(), {}};
  shot.pixels.reserve(size);
  const auto* rgb = reinterpret_cast<const unsigned char*>(ppm.data() + pixelsStart);
  for (std::size_t i = 0; i < size; ++i) {
    shot.pixels.push_back(MakeColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
  }
  return shot;
}

}  // namespace huepick::wayland
