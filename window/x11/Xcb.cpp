// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/Xcb.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "window/DisplaySystem.h"

namespace huepick {

xcb_connection_t* QtXcbConnection() {
  if (!OnX11()) {
    return nullptr;
  }
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

const xcb_visualtype_t* VisualOf(const xcb_screen_t& screen, std::uint8_t depth,
                                 xcb_visualid_t visual) {
  for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem != 0;
       xcb_depth_next(&depths)) {
    if (depths.data->depth != depth) {
      continue;
    }
    for (auto types = xcb_depth_visuals_iterator(depths.data); types.rem != 0;
         xcb_visualtype_next(&types)) {
      if (types.data->visual_id == visual) {
        return types.data;
      }
    }
  }
  return nullptr;
}

const xcb_format_t* PixmapFormatOf(const xcb_setup_t& setup, std::uint8_t depth) {
  for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem != 0;
       xcb_format_next(&formats)) {
    if (formats.data->depth == depth) {
      return formats.data;
    }
  }
  return nullptr;
}

}  // namespace huepick
