// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"
#include "XConnection.h"

namespace huepick::e2e {

// A managed top-level window as the X server and the window manager see it,
// and the requests a person makes of it through the window manager.
class TopLevelWindow {
 public:
  // The managed window whose _NET_WM_NAME is `caption`, if any, viewable or not.
  static std::optional<TopLevelWindow> Find(XConnection& x, const std::string& caption);

  // The program's own window, inside the frame.
  [[nodiscard]] Window Id() const { return m_id; }
  // The client area, inside the frame, in screen coordinates.
  [[nodiscard]] Rect ClientArea() const;
  // Left, right, top and bottom frame widths as the window manager reports them.
  struct Frame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };
  [[nodiscard]] Frame FrameExtents() const;
  [[nodiscard]] Rect OuterArea() const;

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool IsMaximised() const;
  [[nodiscard]] bool IsMinimised() const;
  [[nodiscard]] std::string ResourceClass() const;
  // What the window manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS).
  [[nodiscard]] bool Allows(const std::string& action) const;
  // Width and height of each image in _NET_WM_ICON.
  [[nodiscard]] std::vector<Size> IconSizes() const;

  // The largest client size up to `wanted` that the resize increments the window
  // asks for in WM_NORMAL_HINTS allow, which the window manager keeps to.
  [[nodiscard]] Size OnResizeSteps(Size wanted) const;
  void RequestClientSize(Size size) const;
  // Moves the frame's top-left corner there, as a drag by the title bar does.
  void RequestMove(Point frame) const;
  void RequestMaximise() const;
  void RequestRestore() const;
  // Iconifies the window, as its minimise button does; RequestActivate brings it back.
  void RequestMinimise() const;
  void RequestActivate() const;
  void RequestClose() const;

 private:
  TopLevelWindow(XConnection& x, Window id) : m_x(&x), m_id(id) {}

  [[nodiscard]] bool HasState(const char* state) const;
  void ChangeMaximised(long action) const;

  XConnection* m_x;
  Window m_id;
};

}  // namespace huepick::e2e
