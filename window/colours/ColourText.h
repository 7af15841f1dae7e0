// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

namespace huepick {

// The ways a colour leaves the program as text, as CSS writes them; each
// pastes back as the same colour.
// "#RRGGBB", upper case.
[[nodiscard]] QString HexText(const QColor& colour);
// "rgb(R, G, B)".
[[nodiscard]] QString RgbText(const QColor& colour);
// Such as "hsl(210 55% 51%)".
[[nodiscard]] QString HslText(const QColor& colour);
// Such as "oklch(58.2% 0.124 253.1)".
[[nodiscard]] QString OklchText(const QColor& colour);

}  // namespace huepick
