// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

#include "core/TColor.h"

namespace huepick {

// The picker's colour as Qt holds it, and back.
[[nodiscard]] QColor QColorOf(TColor colour);
[[nodiscard]] TColor TColorOf(const QColor& colour);

// The window's background, which a control shows where it has nothing of its own.
[[nodiscard]] QColor WindowBackground(const QWidget& control);

// What `control` shows for `colour`: where there is none (clInvalidColour, a pixel off the
// picture or a swatch never given a colour), the window's background.
[[nodiscard]] QColor ShownColour(const QWidget& control, TColor colour);

}  // namespace huepick
