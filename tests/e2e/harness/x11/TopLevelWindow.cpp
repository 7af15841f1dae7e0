// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "TopLevelWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace huepick::e2e {
namespace {

// Source indication "pager": a request made on the user's behalf.
constexpr long kSourceUser = 2;
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;

}  // namespace

std::optional<TopLevelWindow> TopLevelWindow::Find(XConnection& x, const std::string& caption) {
  for (const Window id : x.WindowList(x.Root(), "_NET_CLIENT_LIST")) {
    if (x.Utf8Property(id, "_NET_WM_NAME") == caption) {
      return TopLevelWindow(x, id);
    }
  }
  return std::nullopt;
}

Rect TopLevelWindow::ClientArea() const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(m_x->Get(), m_id, &attributes);
  int left = 0;
  int top = 0;
  Window child = None;
  XTranslateCoordinates(m_x->Get(), m_id, m_x->Root(), 0, 0, &left, &top, &child);
  return {left, top, attributes.width, attributes.height};
}

TopLevelWindow::Frame TopLevelWindow::FrameExtents() const {
  const auto extents = m_x->CardinalList(m_id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  if (extents.size() < 4) {
    return {};
  }
  return {static_cast<int>(extents[0]), static_cast<int>(extents[1]), static_cast<int>(extents[2]),
          static_cast<int>(extents[3])};
}

Rect TopLevelWindow::OuterArea() const {
  const Rect client = ClientArea();
  const Frame frame = FrameExtents();
  return {client.left - frame.left, client.top - frame.top, client.width + frame.left + frame.right,
          client.height + frame.top + frame.bottom};
}

bool TopLevelWindow::IsShown() const {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(m_x->Get(), m_id, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

bool TopLevelWindow::HasState(const char* state) const {
  const auto states = m_x->CardinalList(m_id, "_NET_WM_STATE", XA_ATOM);
  return std::find(states.begin(), states.end(), static_cast<long>(m_x->Intern(state))) !=
         states.end();
}

bool TopLevelWindow::IsMaximised() const {
  return HasState("_NET_WM_STATE_MAXIMIZED_VERT") && HasState("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool TopLevelWindow::IsMinimised() const { return HasState("_NET_WM_STATE_HIDDEN"); }

std::string TopLevelWindow::ResourceClass() const {
  XClassHint hint{};
  if (XGetClassHint(m_x->Get(), m_id, &hint) == 0) {
    return {};
  }
  std::string result = hint.res_class != nullptr ? hint.res_class : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return result;
}

bool TopLevelWindow::Allows(const std::string& action) const {
  const auto actions = m_x->CardinalList(m_id, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM);
  return std::find(actions.begin(), actions.end(), static_cast<long>(m_x->Intern(action))) !=
         actions.end();
}

std::vector<Size> TopLevelWindow::IconSizes() const {
  // Width, height, then width x height ARGB words, for each image in turn.
  const auto icon = m_x->CardinalList(m_id, "_NET_WM_ICON", XA_CARDINAL);
  std::vector<Size> sizes;
  for (std::size_t at = 0; at + 2 <= icon.size();) {
    const Size size{static_cast<int>(icon[at]), static_cast<int>(icon[at + 1])};
    sizes.push_back(size);
    at += 2 + static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
  }
  return sizes;
}

Size TopLevelWindow::OnResizeSteps(Size wanted) const {
  XSizeHints hints{};
  long supplied = 0;
  if (XGetWMNormalHints(m_x->Get(), m_id, &hints, &supplied) == 0 ||
      (hints.flags & PResizeInc) == 0) {
    return wanted;
  }
  // Without a base size the minimum size stands in for it (ICCCM 4.1.2.3).
  Size base{};
  if ((hints.flags & PBaseSize) != 0) {
    base = {hints.base_width, hints.base_height};
  } else if ((hints.flags & PMinSize) != 0) {
    base = {hints.min_width, hints.min_height};
  }
  const auto step = [](int side, int from, int increment) {
    return increment > 1 && side > from ? from + (side - from) / increment * increment : side;
  };
  return {step(wanted.width, base.width, hints.width_inc),
          step(wanted.height, base.height, hints.height_inc)};
}

void TopLevelWindow::RequestClientSize(Size size) const {
  // Gravity 0 keeps the window's own; bits 10 and 11 say width and height are given.
  const long flags = (1L << 10) | (1L << 11) | (kSourceUser << 12);
  m_x->SendToWindowManager(m_id, "_NET_MOVERESIZE_WINDOW", {flags, 0, 0, size.width, size.height});
}

void TopLevelWindow::RequestMove(Point frame) const {
  // Static gravity (10) places the frame's corner itself; bits 8 and 9 say x and y are given.
  const long flags = 10L | (1L << 8) | (1L << 9) | (kSourceUser << 12);
  m_x->SendToWindowManager(m_id, "_NET_MOVERESIZE_WINDOW", {flags, frame.x, frame.y, 0, 0});
}

void TopLevelWindow::ChangeMaximised(long action) const {
  m_x->SendToWindowManager(
      m_id, "_NET_WM_STATE",
      {action, static_cast<long>(m_x->Intern("_NET_WM_STATE_MAXIMIZED_VERT")),
       static_cast<long>(m_x->Intern("_NET_WM_STATE_MAXIMIZED_HORZ")), kSourceUser});
}

void TopLevelWindow::RequestMaximise() const { ChangeMaximised(kStateAdd); }

void TopLevelWindow::RequestRestore() const { ChangeMaximised(kStateRemove); }

void TopLevelWindow::RequestMinimise() const {
  m_x->SendToWindowManager(m_id, "WM_CHANGE_STATE", {IconicState});
}

void TopLevelWindow::RequestActivate() const {
  m_x->SendToWindowManager(m_id, "_NET_ACTIVE_WINDOW", {kSourceUser, CurrentTime, None});
}

void TopLevelWindow::RequestClose() const {
  m_x->SendToWindowManager(m_id, "_NET_CLOSE_WINDOW", {CurrentTime, kSourceUser});
}

}  // namespace huepick::e2e
