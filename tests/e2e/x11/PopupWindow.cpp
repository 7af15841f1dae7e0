// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PopupWindow.h"

#include "XConnection.h"

namespace huepick::e2e {

// Walks the root window's direct children and keeps the last one that is viewable,
// override-redirect and covers the point. Their positions are relative to the root, so they
// compare directly with screen coordinates.
std::optional<Rect> PopupAt(XConnection& x, Point screen) {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(x.Get(), x.Root(), &root, &parent, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Rect> found;
  // Bottom to top, so the last match is the topmost.
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(x.Get(), children[i], &a) == 0 || a.map_state != IsViewable ||
        a.override_redirect == False) {
      continue;
    }
    const Rect area{a.x, a.y, a.width, a.height};
    // Right and bottom edges are exclusive: left 10 and width 5 cover 10 to 14.
    if (screen.x >= area.left && screen.x < area.left + area.width && screen.y >= area.top &&
        screen.y < area.top + area.height) {
      found = area;
    }
  }
  XFree(children);
  return found;
}

}  // namespace huepick::e2e
