// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace huepick {

// The few CSS tokens a colour is written in; white space separates them and
// is dropped.
struct CssToken {
  enum class Kind {
    Number,
    Percentage,
    // A number with a unit, such as 30deg.
    Dimension,
    Ident,
    // A name followed at once by "(": the name.
    Function,
    // "#" and the name after it.
    Hash,
    Comma,
    Slash,
    CloseParenthesis,
  };
  Kind kind = Kind::Ident;
  // Numbers, percentages and dimensions; infinite where the number is too large.
  double value = 0;
  // The name, or a dimension's unit.
  std::string_view text;
};

// The tokens of `text`, or nothing where it holds a character no colour is
// written with.
[[nodiscard]] std::optional<std::vector<CssToken>> CssTokens(std::string_view text);

// Whether a character is one of CSS's white space.
[[nodiscard]] bool IsCssWhiteSpace(char c);

}  // namespace huepick
