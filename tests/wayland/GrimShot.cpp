#include "GrimShot.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Command.h"
#include "Deadline.h"

namespace huepick::wayland {

GrimShot GrimShot::Capture(const UnprivilegedUser& user,
                           const std::map<std::string, std::string>& environment,
                           const PrivateDirectory& directory, Rect area) {
  GrimShot shot;
  if (area.width <= 0 || area.height <= 0) {
    return shot;
  }
  const std::string path = directory.File("shot.ppm");
  std::ostringstream geometry;
  geometry << area.left << "," << area.top << " " << area.width << "x" << area.height;
  const Completed grim =
      RunToCompletion({user.Command(environment, {"grim", "-t", "ppm", "-g", geometry.str(), path}),
                       {},
                       directory.File("grim.log")},
                      e2e::kDefaultWait);
  if (!grim.Succeeded()) {
    throw std::runtime_error("grim " + e2e::ChildProcess::Describe(grim.status) + ": " +
                             grim.output);
  }
  shot.m_ppm = ReadFile(path);
  std::istringstream header(shot.m_ppm);
  std::string magic;
  int width = 0;
  int height = 0;
  int maximum = 0;
  header >> magic >> width >> height >> maximum;
  const auto pixelsStart = static_cast<std::size_t>(header.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(area.width) * area.height;
  if (!header || magic != "P6" || maximum != 255 || width != area.width || height != area.height ||
      shot.m_ppm.size() != pixelsStart + 3 * size) {
    throw std::runtime_error("grim wrote no " + std::to_string(area.width) + " x " +
                             std::to_string(area.height) + " picture to " + path);
  }
  shot.m_area = area;
  shot.m_pixels.reserve(size);
  const auto* rgb = reinterpret_cast<const unsigned char*>(shot.m_ppm.data() + pixelsStart);
  for (std::size_t i = 0; i < size; ++i) {
    shot.m_pixels.push_back(MakeColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
  }
  return shot;
}

TColor GrimShot::At(Point layout) const {
  const auto row = static_cast<std::size_t>(layout.y - m_area.top);
  return m_area.Contains(layout) ? m_pixels[row * m_area.width + (layout.x - m_area.left)]
                                 : clInvalidColour;
}

bool GrimShot::WritePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << m_ppm;
  return static_cast<bool>(out);
}

}  // namespace huepick::wayland
