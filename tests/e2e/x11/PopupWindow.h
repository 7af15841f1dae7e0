// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "Geometry.h"

namespace huepick::e2e {

class XConnection;

// The area of the topmost shown popup (an override-redirect window, such as
// a menu) that covers `screen`, if any.
[[nodiscard]] std::optional<Rect> PopupAt(XConnection& x, Point screen);

}  // namespace huepick::e2e
