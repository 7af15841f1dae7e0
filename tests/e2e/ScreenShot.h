#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"
#include "TColor.h"

namespace huepick::e2e {

// What the screen showed in one rectangle, read back from the root window.
class ScreenShot {
 public:
  static ScreenShot Capture(Display* display, Rect area);

  [[nodiscard]] bool Contains(Point screen) const;
  // The colour at a screen position inside Area().
  [[nodiscard]] TColor At(Point screen) const;

  // Writes a binary PPM; false if the file could not be written.
  bool WritePpm(const std::string& path) const;

 private:
  Rect m_area;
  std::vector<TColor> m_pixels;
};

}  // namespace huepick::e2e
