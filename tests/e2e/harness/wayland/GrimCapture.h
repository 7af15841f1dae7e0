// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <map>
#include <string>

#include "ClientImage.h"
#include "DeviceScale.h"
#include "Geometry.h"
#include "PrivateDirectory.h"
#include "UnprivilegedUser.h"

namespace huepick::wayland {

using e2e::ClientImage;
using e2e::Rect;

// What the compositor shows in one rectangle of the layout, in device pixels
// (`scale` to a logical one, the rectangle's edges rounded as Qt rounds them),
// as grim reads it back through the screencopy
// protocol: the composed output, so a surface that is not opaque shows the
// desktop through it.
ClientImage GrimCapture(const UnprivilegedUser& user,
                        const std::map<std::string, std::string>& environment,
                        const PrivateDirectory& directory, Rect area,
                        const e2e::DeviceScale& scale);

// The command of a screenshot program that writes a binary PPM to `path` of a
// rectangle of the layout whose corners lie on device pixels, in device pixels.
using ShotCommand = std::function<std::vector<std::string>(Rect aligned, const std::string& path)>;

// The same through another screenshot program.
ClientImage CaptureThrough(const ShotCommand& command, const UnprivilegedUser& user,
                           const std::map<std::string, std::string>& environment,
                           const PrivateDirectory& directory, Rect area,
                           const e2e::DeviceScale& scale);

}  // namespace huepick::wayland
