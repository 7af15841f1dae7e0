// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Prints the colour that the screen shows under the core pointer as #RRGGBB: what the
// user sees where they pressed. The X server named by DISPLAY.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>

namespace {

// Moves a visual's channel down to 0..255.
unsigned ChannelOf(unsigned long pixel, unsigned long mask) {
  while (mask != 0 && (mask & 1UL) == 0) {
    mask >>= 1U;
    pixel >>= 1U;
  }
  return static_cast<unsigned>(pixel & mask);
}

}  // namespace

int main() {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fputs("cannot open the display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display.get());
  Window rootReturn = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned buttons = 0;
  XQueryPointer(display.get(), root, &rootReturn, &child, &x, &y, &windowX, &windowY, &buttons);
  // The server takes a software cursor off the picture before it answers.
  XImage* image = XGetImage(display.get(), root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fputs("XGetImage failed\n", stderr);
    return 1;
  }
  const unsigned long pixel = XGetPixel(image, 0, 0);
  std::printf("#%02X%02X%02X\n", ChannelOf(pixel, image->red_mask),
              ChannelOf(pixel, image->green_mask), ChannelOf(pixel, image->blue_mask));
  XDestroyImage(image);
  return 0;
}
