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
                        const PrivateDirectory& directory, Rect area,
                        const e2e::DeviceScale& scale) {
  const ShotCommand grim = [&scale](Rect aligned, const std::string& path) {
    std::ostringstream geometry;
    geometry << aligned.left << "," << aligned.top << " " << aligned.width << "x" << aligned.height;
    return std::vector<std::string>{"grim",     "-t", "ppm",          "-s",
                                    scale.text, "-g", geometry.str(), path};
  };
  return CaptureThrough(grim, user, environment, directory, area, scale);
}

ClientImage CaptureThrough(const ShotCommand& command, const UnprivilegedUser& user,
                           const std::map<std::string, std::string>& environment,
                           const PrivateDirectory& directory, Rect area,
                           const e2e::DeviceScale& scale) {
  if (area.width <= 0 || area.height <= 0) {
    return {};
  }
  // grim takes the rectangle in logical pixels and would resample one whose
  // corners lie inside device pixels, so it reads one on whole device pixels
  // around `area`, and the device pixels of `area` are cut out of that.
  const int step = scale.denominator;
  const int left = area.left / step * step;
  const int top = area.top / step * step;
  const Rect aligned{left, top, (area.left + area.width - left + step - 1) / step * step,
                     (area.top + area.height - top + step - 1) / step * step};
  const std::string path = directory.File("shot.ppm");
  const Rect device = scale.Device(aligned);
  const std::vector<std::string> argv = command(aligned, path);
  const e2e::Completed run = e2e::RunToCompletion(
      {user.Command(environment, argv), {}, directory.File("shot.log")}, e2e::kDefaultWait);
  if (!run.Succeeded()) {
    throw std::runtime_error(argv.front() + " " + e2e::ChildProcess::Describe(run.status) + ": " +
                             run.output);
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
    throw std::runtime_error(argv.front() + " wrote no " + std::to_string(device.width) + " x " +
                             std::to_string(device.height) + " picture to " + path);
  }
  const Rect wanted = scale.Device(area);
  ClientImage shot{wanted.Extent(), {}};
  shot.pixels.reserve(static_cast<std::size_t>(wanted.width) * wanted.height);
  const auto* rgb = reinterpret_cast<const unsigned char*>(ppm.data() + pixelsStart);
  for (int y = wanted.top; y < wanted.top + wanted.height; ++y) {
    for (int x = wanted.left; x < wanted.left + wanted.width; ++x) {
      const std::size_t i =
          static_cast<std::size_t>(y - device.top) * device.width + (x - device.left);
      shot.pixels.push_back(MakeColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
    }
  }
  return shot;
}

}  // namespace huepick::wayland
