// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

namespace huepick {

// The two ways a colour leaves the program as text.
// "#RRGGBB", upper case.
[[nodiscard]] QString HexText(const QColor& colour);
// "rgb(R, G, B)", as CSS writes it.
[[nodiscard]] QString RgbText(const QColor& colour);

}  // namespace huepick
