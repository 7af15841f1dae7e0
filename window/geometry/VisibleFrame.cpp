// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/VisibleFrame.h"

#include <algorithm>

#include <QByteArray>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWindow>

#include "window/DisplaySystem.h"

namespace huepick {

namespace {

// The Adwaita decorations' shadow on each side (qwaylandadwaitadecoration.cpp),
// as measured on GNOME 48: a frame of 200 x 200 by QWindow::frameGeometry is one
// of 180 x 180 by mutter's frame rectangle.
constexpr int kAdwaitaShadowWidth = 10;

// Qt's Wayland plugin chooses the Adwaita decorations from 6.8 on where
// XDG_CURRENT_DESKTOP names GNOME, unless QT_WAYLAND_DECORATION names another.
bool DrawsAdwaitaDecorations() {
  if (!OnWayland() || QLibraryInfo::version() < QVersionNumber(6, 8)) {
    return false;
  }
  const QByteArray chosen = qgetenv("QT_WAYLAND_DECORATION");
  if (!chosen.isEmpty()) {
    return chosen == "adwaita";
  }
  return qgetenv("XDG_CURRENT_DESKTOP").toUpper().split(':').contains("GNOME");
}

}  // namespace

QMargins WithoutShadows(QMargins frame, int shadowWidth) {
  // A side too thin to hold a shadow has none: a maximised or tiled side, or
  // another decoration's border (Qt's own is 3 pixels).
  if (std::min({frame.left(), frame.top(), frame.right(), frame.bottom()}) < shadowWidth) {
    return frame;
  }
  return frame - QMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth);
}

QMargins VisibleFrame(const QWindow& window) {
  const QMargins frame = window.frameMargins();
  return DrawsAdwaitaDecorations() ? WithoutShadows(frame, kAdwaitaShadowWidth) : frame;
}

}  // namespace huepick
