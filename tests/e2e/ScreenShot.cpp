#include "ScreenShot.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>

#include "PpmFile.h"

namespace huepick::e2e {
namespace {

// Position of the lowest set bit, for turning a visual's channel mask into a shift.
int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1UL) == 0) {
    mask >>= 1U;
    ++shift;
  }
  return shift;
}

}  // namespace

ScreenShot ScreenShot::Capture(Display* display, Rect area) {
  // The root window refuses reads that reach past the screen.
  const int right = std::min(area.left + area.width, DisplayWidth(display, DefaultScreen(display)));
  const int bottom =
      std::min(area.top + area.height, DisplayHeight(display, DefaultScreen(display)));
  area.left = std::max(area.left, 0);
  area.top = std::max(area.top, 0);
  area.width = right - area.left;
  area.height = bottom - area.top;
  if (area.width <= 0 || area.height <= 0) {
    return {};
  }
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.left, area.top,
                            static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) {
    throw std::runtime_error("XGetImage failed");
  }
  const int redShift = ShiftOf(image->red_mask);
  const int greenShift = ShiftOf(image->green_mask);
  const int blueShift = ShiftOf(image->blue_mask);
  ScreenShot shot;
  shot.m_area = area;
  shot.m_pixels.resize(static_cast<std::size_t>(area.width) * area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      shot.m_pixels[static_cast<std::size_t>(y) * area.width + x] =
          MakeColour(static_cast<int>((pixel & image->red_mask) >> redShift),
                     static_cast<int>((pixel & image->green_mask) >> greenShift),
                     static_cast<int>((pixel & image->blue_mask) >> blueShift));
    }
  }
  XDestroyImage(image);
  return shot;
}

bool ScreenShot::Contains(Point screen) const {
  return screen.x >= m_area.left && screen.y >= m_area.top &&
         screen.x < m_area.left + m_area.width && screen.y < m_area.top + m_area.height;
}

TColor ScreenShot::At(Point screen) const {
  if (!Contains(screen)) {
    return clInvalidColour;
  }
  return m_pixels[static_cast<std::size_t>(screen.y - m_area.top) * m_area.width +
                  (screen.x - m_area.left)];
}

bool ScreenShot::WritePpm(const std::string& path) const {
  return e2e::WritePpm(path, {m_area.width, m_area.height}, m_pixels);
}

}  // namespace huepick::e2e
