// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "RootCapture.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>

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

ClientImage CaptureRoot(Display* display, Rect area) {
  ClientImage shot{
      area.Extent(),
      std::vector<TColor>(static_cast<std::size_t>(std::max(area.width * area.height, 0)),
                          clInvalidColour)};
  // The root window refuses reads that reach past the screen.
  const int left = std::max(area.left, 0);
  const int top = std::max(area.top, 0);
  const int right = std::min(area.left + area.width, DisplayWidth(display, DefaultScreen(display)));
  const int bottom =
      std::min(area.top + area.height, DisplayHeight(display, DefaultScreen(display)));
  if (right <= left || bottom <= top) {
    return shot;
  }
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(right - left),
                static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (image == nullptr) {
    throw std::runtime_error("XGetImage failed");
  }
  const int redShift = ShiftOf(image->red_mask);
  const int greenShift = ShiftOf(image->green_mask);
  const int blueShift = ShiftOf(image->blue_mask);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const unsigned long pixel = XGetPixel(image, x - left, y - top);
      shot.pixels[static_cast<std::size_t>(y - area.top) * area.width + (x - area.left)] =
          MakeColour(static_cast<int>((pixel & image->red_mask) >> redShift),
                     static_cast<int>((pixel & image->green_mask) >> greenShift),
                     static_cast<int>((pixel & image->blue_mask) >> blueShift));
    }
  }
  XDestroyImage(image);
  return shot;
}

}  // namespace huepick::e2e
