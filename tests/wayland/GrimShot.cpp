/*
 * Runs grim on one rectangle of the layout and turns the PPM it writes into a colour for each
 * device pixel. Callers give the rectangle in logical pixels; Capture scales it once, and later
 * lookups use device pixels. The file's raw bytes are kept beside the decoded colours, so WritePpm
 * repeats grim's own output.
 */
#include "GrimShot.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Command.h"
#include "Deadline.h"

namespace huepick::wayland {

GrimShot GrimShot::Capture(const UnprivilegedUser& user,
                           const std::map<std::string, std::string>& environment,
                           const PrivateDirectory& directory, Rect area, int scale) {
  GrimShot shot;
  if (area.width <= 0 || area.height <= 0) {
    return shot;
  }
  const std::string path = directory.File("shot.ppm");
  std::ostringstream geometry;
  geometry << area.left << "," << area.top << " " << area.width << "x" << area.height;
  // At scale 2, a 30 x 40 area at (10, 20) becomes 60 x 80 at (20, 40).
  const Rect device{area.left * scale, area.top * scale, area.width * scale, area.height * scale};
  const Completed grim = RunToCompletion(
      {user.Command(environment,
                    {"grim", "-t", "ppm", "-s", std::to_string(scale), "-g", geometry.str(), path}),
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
  // One whitespace byte ends the header. After a failed parse tellg gives -1 and this wraps to 0,
  // which the check of the stream below rejects before use.
  const auto pixelsStart = static_cast<std::size_t>(header.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(device.width) * device.height;
  // The exact size keeps the unchecked reads in the loop below inside the buffer.
  if (!header || magic != "P6" || maximum != 255 || width != device.width ||
      height != device.height || shot.m_ppm.size() != pixelsStart + 3 * size) {
    throw std::runtime_error("grim wrote no " + std::to_string(device.width) + " x " +
                             std::to_string(device.height) + " picture to " + path);
  }
  shot.m_area = device;
  shot.m_pixels.reserve(size);
  const auto* rgb = reinterpret_cast<const unsigned char*>(shot.m_ppm.data() + pixelsStart);
  for (std::size_t i = 0; i < size; ++i) {
    shot.m_pixels.push_back(MakeColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
  }
  return shot;
}

TColor GrimShot::At(Point device) const {
  // Above the area this wraps to a huge row, used only once Contains has accepted the point.
  const auto row = static_cast<std::size_t>(device.y - m_area.top);
  return m_area.Contains(device) ? m_pixels[row * m_area.width + (device.x - m_area.left)]
                                 : clInvalidColour;
}

bool GrimShot::WritePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << m_ppm;
  return static_cast<bool>(out);
}

}  // namespace huepick::wayland
