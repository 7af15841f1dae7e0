// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "core/WcagContrast.h"

namespace huepick {

// "4.6:1": the ratio in tenths rounded down, without a trailing ".0".
[[nodiscard]] QString ContrastRatioText(const WcagContrast& contrast);

// "Contrast with background 4.6:1 — AA (AAA for large text)", in the
// user's language; `withForeground` names the other swatch.
[[nodiscard]] QString ContrastText(const WcagContrast& contrast, bool withForeground);

}  // namespace huepick
