#pragma once

#include <map>
#include <string>
#include <vector>

#include "Geometry.h"
#include "PrivateDirectory.h"
#include "TColor.h"
#include "UnprivilegedUser.h"

namespace huepick::wayland {

using e2e::Point;
using e2e::Rect;

// What the compositor showed in one rectangle of the layout, as grim reads
// it back through the screencopy protocol: the composed output, so a
// surface that is not opaque shows the desktop through it.
class GrimShot {
 public:
  static GrimShot Capture(const UnprivilegedUser& user,
                          const std::map<std::string, std::string>& environment,
                          const PrivateDirectory& directory, Rect area, int scale);

  // Device pixels of the output, `scale` to a logical pixel of the layout.
  [[nodiscard]] bool Contains(Point device) const { return m_area.Contains(device); }
  // The colour of a device pixel inside the area; clInvalidColour outside.
  [[nodiscard]] TColor At(Point device) const;

  // Writes the picture as grim gave it, a binary PPM; false if that failed.
  bool WritePpm(const std::string& path) const;

 private:
  Rect m_area;
  std::vector<TColor> m_pixels;
  std::string m_ppm;
};

}  // namespace huepick::wayland
