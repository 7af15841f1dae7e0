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
                          const PrivateDirectory& directory, Rect area);

  [[nodiscard]] bool Contains(Point layout) const { return m_area.Contains(layout); }
  // The colour at a layout position inside the area; clInvalidColour outside.
  [[nodiscard]] TColor At(Point layout) const;

  // Writes the picture as grim gave it, a binary PPM; false if that failed.
  bool WritePpm(const std::string& path) const;

 private:
  Rect m_area;
  std::vector<TColor> m_pixels;
  std::string m_ppm;
};

}  // namespace huepick::wayland
