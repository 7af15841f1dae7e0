// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/CssTokens.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/CssColour.h"

namespace huepick {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameCharacter(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : m_text(text) {}

  std::optional<std::vector<CssToken>> Run() {
    std::vector<CssToken> tokens;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at];
      if (IsCssWhiteSpace(c)) {
        ++m_at;
      } else if (StartsNumber()) {
        tokens.push_back(Numeric());
      } else if (StartsName()) {
        tokens.push_back(NameOrFunction());
      } else if (c == '#') {
        ++m_at;
        tokens.push_back({CssToken::Kind::Hash, 0, Name()});
      } else if (c == ',' || c == '/' || c == ')') {
        ++m_at;
        tokens.push_back({Punctuation(c), 0, {}});
      } else {
        return std::nullopt;
      }
    }
    return tokens;
  }

 private:
  [[nodiscard]] char At(std::size_t offset) const {
    return m_at + offset < m_text.size() ? m_text[m_at + offset] : '\0';
  }

  [[nodiscard]] bool StartsNumber() const {
    std::size_t offset = (At(0) == '+' || At(0) == '-') ? 1 : 0;
    if (At(offset) == '.') {
      ++offset;
    }
    return IsDigit(At(offset));
  }

  [[nodiscard]] bool StartsName() const {
    if (At(0) == '-') {
      return IsNameStart(At(1)) || At(1) == '-';
    }
    return IsNameStart(At(0));
  }

  static CssToken::Kind Punctuation(char c) {
    if (c == ',') {
      return CssToken::Kind::Comma;
    }
    return c == '/' ? CssToken::Kind::Slash : CssToken::Kind::CloseParenthesis;
  }

  std::string_view Name() {
    const std::size_t start = m_at;
    while (m_at < m_text.size() && IsNameCharacter(m_text[m_at])) {
      ++m_at;
    }
    return m_text.substr(start, m_at - start);
  }

  CssToken NameOrFunction() {
    const std::string_view name = Name();
    if (At(0) == '(') {
      ++m_at;
      return {CssToken::Kind::Function, 0, name};
    }
    return {CssToken::Kind::Ident, 0, name};
  }

  void SkipDigits() {
    while (IsDigit(At(0))) {
      ++m_at;
    }
  }

  // CSS's number: a sign, digits, a fraction and an exponent, each but the
  // digits optional.
  CssToken Numeric() {
    const std::size_t start = m_at;
    if (At(0) == '+' || At(0) == '-') {
      ++m_at;
    }
    SkipDigits();
    if (At(0) == '.' && IsDigit(At(1))) {
      ++m_at;
      SkipDigits();
    }
    if ((At(0) == 'e' || At(0) == 'E') &&
        (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
      m_at += 2;
      SkipDigits();
    }
    const double value = Value(m_text.substr(start, m_at - start));
    if (At(0) == '%') {
      ++m_at;
      return {CssToken::Kind::Percentage, value, {}};
    }
    if (StartsName()) {
      return {CssToken::Kind::Dimension, value, Name()};
    }
    return {CssToken::Kind::Number, value, {}};
  }

  static double Value(std::string_view number) {
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative) {
      number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
      value = BelowOne(number) ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
  }

  // Whether a number too far from 1 for a double lies below 1: it does when
  // its first significant digit, moved by its exponent, stands after the point.
  static bool BelowOne(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view significand = number.substr(0, e);
    const std::size_t point = std::min(significand.find('.'), significand.size());
    const std::size_t first = significand.find_first_not_of("0.");
    long long place = first == std::string_view::npos ? 0
                      : first < point
                          ? static_cast<long long>(point - first)
                          : static_cast<long long>(point) - static_cast<long long>(first) + 1;
    if (e != std::string_view::npos) {
      std::string_view exponent = number.substr(e + 1);
      const bool down = exponent.front() == '-';
      if (down || exponent.front() == '+') {
        exponent.remove_prefix(1);
      }
      // The text is at most kMaxCssColourText long, and so is `place`: an
      // exponent beyond twice that decides alone.
      constexpr long long kDecisive = 2 * static_cast<long long>(kMaxCssColourText);
      long long magnitude = 0;
      if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), magnitude).ec !=
              std::errc{} ||
          magnitude > kDecisive) {
        return down;
      }
      place += down ? -magnitude : magnitude;
    }
    return place <= 0;
  }

  std::string_view m_text;
  std::size_t m_at = 0;
};

}  // namespace

bool IsCssWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::optional<std::vector<CssToken>> CssTokens(std::string_view text) {
  return Tokenizer(text).Run();
}

}  // namespace huepick
