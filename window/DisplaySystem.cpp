// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/DisplaySystem.h"

#include <QGuiApplication>

namespace huepick {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace huepick
