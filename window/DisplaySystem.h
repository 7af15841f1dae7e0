// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace huepick {

// The display system the application runs on, as Qt's platform plugin names it.
[[nodiscard]] bool OnX11();
// Any of Qt's Wayland plugins ("wayland", "wayland-egl", ...).
[[nodiscard]] bool OnWayland();

}  // namespace huepick
