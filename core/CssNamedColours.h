// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

#include "core/TColor.h"

namespace huepick {

// One of CSS's 148 named colours, by its name in lower case.
[[nodiscard]] std::optional<TColor> NamedCssColour(std::string_view lowerCaseName);

}  // namespace huepick
