// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/CssColour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/ColourSpaces.h"
#include "core/CssNamedColours.h"
#include "core/CssTokens.h"

namespace huepick {
namespace {

using Kind = CssToken::Kind;

CssColourReading Refused(ColourRefusal why) { return {std::nullopt, why}; }

CssColourReading Read(std::optional<TColor> colour) {
  if (!colour) {
    return Refused(ColourRefusal::NotFinite);
  }
  return {colour, ColourRefusal::NotOneColour};
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

bool IsControl(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if ((c < 0x20 && !IsCssWhiteSpace(text[at])) || c == 0x7F) {
    return true;
  }
  // C1 controls, U+0080 to U+009F, in UTF-8.
  return c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool AllHex(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; });
}

// #rgb, #rgba, #rrggbb or #rrggbbaa without the "#".
CssColourReading HexColour(std::string_view digits) {
  if (!AllHex(digits)) {
    return Refused(ColourRefusal::NotOneColour);
  }
  const std::size_t size = digits.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) {
    return Refused(ColourRefusal::NotOneColour);
  }
  const std::size_t width = size <= 4 ? 1 : 2;
  std::array<int, 4> channels = {0, 0, 0, 255};
  for (std::size_t i = 0; i < size / width; ++i) {
    const int high = HexDigit(digits[i * width]);
    channels[i] = width == 1 ? high * 17 : high * 16 + HexDigit(digits[i * width + 1]);
  }
  if (channels[3] != 255) {
    return Refused(ColourRefusal::Translucent);
  }
  return {MakeColour(channels[0], channels[1], channels[2]), ColourRefusal::NotOneColour};
}

// What an argument may be.
enum Accepts : unsigned {
  kNumber = 1U,
  kPercentage = 2U,
  kAngle = 4U,
  kNone = 8U,
};

struct Argument {
  Kind kind = Kind::Number;
  // Degrees for an angle, percent for a percentage; 0 for none.
  double value = 0;
  bool none = false;
};

std::optional<double> Degrees(const CssToken& token) {
  const std::string unit = Lower(token.text);
  if (unit == "deg") {
    return token.value;
  }
  if (unit == "grad") {
    return token.value * 0.9;
  }
  if (unit == "rad") {
    return token.value * 180 / std::numbers::pi;
  }
  if (unit == "turn") {
    return token.value * 360;
  }
  return std::nullopt;
}

std::variant<Argument, ColourRefusal> ArgumentOf(const CssToken& token, unsigned accepts) {
  if (token.kind == Kind::Ident) {
    const std::string name = Lower(token.text);
    if (name == "nan" || name == "infinity" || name == "-infinity") {
      return ColourRefusal::NotFinite;
    }
    if (name == "none" && (accepts & kNone) != 0) {
      return Argument{Kind::Ident, 0, true};
    }
    return ColourRefusal::WrongArgument;
  }
  if (!std::isfinite(token.value)) {
    return ColourRefusal::NotFinite;
  }
  if (token.kind == Kind::Number && (accepts & (kNumber | kAngle)) != 0) {
    return Argument{Kind::Number, token.value};
  }
  if (token.kind == Kind::Percentage && (accepts & kPercentage) != 0) {
    return Argument{Kind::Percentage, token.value};
  }
  if (token.kind == Kind::Dimension && (accepts & kAngle) != 0) {
    if (const auto degrees = Degrees(token)) {
      if (!std::isfinite(*degrees)) {
        return ColourRefusal::NotFinite;
      }
      return Argument{Kind::Number, *degrees};
    }
  }
  return ColourRefusal::WrongArgument;
}

// A number as it is, a percentage times `scale`.
double Scaled(const Argument& argument, double percentScale) {
  return argument.kind == Kind::Percentage ? argument.value * percentScale : argument.value;
}

double Hue(const Argument& argument) {
  const double hue = std::fmod(argument.value, 360.0);
  return hue < 0 ? hue + 360 : hue;
}

// The sRGB channels of hsl(), saturation and lightness in 0 to 1.
Channels SrgbFromHsl(double hue, double saturation, double lightness) {
  const auto channel = [&](double n) {
    const double k = std::fmod(n + hue / 30, 12.0);
    const double a = saturation * std::min(lightness, 1 - lightness);
    return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
  };
  return {channel(0), channel(8), channel(4)};
}

Channels SrgbFromHwb(double hue, double white, double black) {
  if (white + black >= 1) {
    const double grey = white / (white + black);
    return {grey, grey, grey};
  }
  Channels rgb = SrgbFromHsl(hue, 1, 0.5);
  for (double& channel : rgb) {
    channel = channel * (1 - white - black) + white;
  }
  return rgb;
}

std::optional<TColor> MappedFromXyz(const Channels& xyz) {
  return GamutMappedSrgbColour(OklabFromXyzD65(xyz), SrgbFromXyzD65(xyz));
}

std::optional<PredefinedSpace> SpaceNamed(const std::string& name) {
  static constexpr std::array<std::pair<std::string_view, PredefinedSpace>, 9> kSpaces = {{
      {"srgb", PredefinedSpace::Srgb},
      {"srgb-linear", PredefinedSpace::SrgbLinear},
      {"display-p3", PredefinedSpace::DisplayP3},
      {"a98-rgb", PredefinedSpace::A98Rgb},
      {"prophoto-rgb", PredefinedSpace::ProphotoRgb},
      {"rec2020", PredefinedSpace::Rec2020},
      {"xyz", PredefinedSpace::XyzD65},
      {"xyz-d50", PredefinedSpace::XyzD50},
      {"xyz-d65", PredefinedSpace::XyzD65},
  }};
  for (const auto& [spaceName, space] : kSpaces) {
    if (spaceName == name) {
      return space;
    }
  }
  return std::nullopt;
}

// One colour function: its name, and what each of its three channels takes.
struct FunctionForm {
  std::string_view name;
  std::array<unsigned, 3> accepts;
  // rgb(), rgba(), hsl() and hsla() may also be written with commas.
  bool legacy = false;
};

constexpr unsigned kAmount = kNumber | kPercentage | kNone;
constexpr unsigned kHue = kAngle | kNone;

constexpr std::array<FunctionForm, 10> kForms = {{
    {"rgb", {kAmount, kAmount, kAmount}, true},
    {"rgba", {kAmount, kAmount, kAmount}, true},
    {"hsl", {kHue, kAmount, kAmount}, true},
    {"hsla", {kHue, kAmount, kAmount}, true},
    {"hwb", {kHue, kAmount, kAmount}},
    {"lab", {kAmount, kAmount, kAmount}},
    {"lch", {kAmount, kAmount, kHue}},
    {"oklab", {kAmount, kAmount, kAmount}},
    {"oklch", {kAmount, kAmount, kHue}},
    {"color", {kAmount, kAmount, kAmount}},
}};

class FunctionReader {
 public:
  FunctionReader(const FunctionForm& form, std::span<const CssToken> arguments)
      : m_form(form), m_arguments(arguments) {}

  CssColourReading Run() {
    if (m_form.name == "color") {
      if (m_arguments.empty() || m_arguments.front().kind != Kind::Ident) {
        return Refused(ColourRefusal::WrongArgument);
      }
      m_space = SpaceNamed(Lower(m_arguments.front().text));
      if (!m_space) {
        return Refused(ColourRefusal::UnknownName);
      }
      m_arguments = m_arguments.subspan(1);
    }
    const bool commas = std::any_of(m_arguments.begin(), m_arguments.end(),
                                    [](const CssToken& t) { return t.kind == Kind::Comma; });
    if (commas && !m_form.legacy) {
      return Refused(ColourRefusal::WrongArgument);
    }
    if (const auto refusal = commas ? SplitLegacy() : SplitModern()) {
      return Refused(*refusal);
    }
    if (const auto refusal = ReadArguments(commas)) {
      return Refused(*refusal);
    }
    return Colour();
  }

 private:
  // a, b, c[, alpha]
  std::optional<ColourRefusal> SplitLegacy() {
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
      const bool comma = m_arguments[i].kind == Kind::Comma;
      if (comma != (i % 2 == 1)) {
        return ColourRefusal::NotOneColour;
      }
      if (!comma) {
        m_values.push_back(&m_arguments[i]);
      }
    }
    if (!m_arguments.empty() && m_arguments.back().kind == Kind::Comma) {
      return ColourRefusal::NotOneColour;
    }
    if (m_values.size() == 4) {
      m_alpha = m_values.back();
      m_values.pop_back();
    }
    return std::nullopt;
  }

  // a b c[ / alpha]
  std::optional<ColourRefusal> SplitModern() {
    const auto slash = std::find_if(m_arguments.begin(), m_arguments.end(),
                                    [](const CssToken& t) { return t.kind == Kind::Slash; });
    for (auto token = m_arguments.begin(); token != slash; ++token) {
      m_values.push_back(&*token);
    }
    if (slash != m_arguments.end()) {
      if (m_arguments.end() - slash != 2) {
        return ColourRefusal::WrongArgumentCount;
      }
      m_alpha = &*(slash + 1);
    }
    return std::nullopt;
  }

  std::optional<ColourRefusal> ReadArguments(bool legacy) {
    if (m_values.size() != 3) {
      return ColourRefusal::WrongArgumentCount;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      unsigned accepts = m_form.accepts[i];
      if (legacy) {
        // Without none; hsl()'s saturation and lightness as percentages only.
        accepts &= ~kNone;
        if (m_form.name.starts_with("hsl") && i > 0) {
          accepts = kPercentage;
        }
      }
      const auto argument = ArgumentOf(*m_values[i], accepts);
      if (const auto* refusal = std::get_if<ColourRefusal>(&argument)) {
        return *refusal;
      }
      m_channels[i] = std::get<Argument>(argument);
    }
    if (legacy && m_form.name.starts_with("rgb") &&
        !std::all_of(m_channels.begin(), m_channels.end(),
                     [&](const Argument& a) { return a.kind == m_channels[0].kind; })) {
      return ColourRefusal::WrongArgument;
    }
    return ReadAlpha(legacy);
  }

  std::optional<ColourRefusal> ReadAlpha(bool legacy) {
    if (m_alpha == nullptr) {
      return std::nullopt;
    }
    const auto argument = ArgumentOf(*m_alpha, kNumber | kPercentage | (legacy ? 0U : kNone));
    if (const auto* refusal = std::get_if<ColourRefusal>(&argument)) {
      return *refusal;
    }
    const Argument& alpha = std::get<Argument>(argument);
    if (alpha.kind == Kind::Ident || alpha.kind == Kind::Dimension) {
      return ColourRefusal::Translucent;
    }
    if (Scaled(alpha, 0.01) < 1) {
      return ColourRefusal::Translucent;
    }
    return std::nullopt;
  }

  CssColourReading Colour() const {
    const Argument& first = m_channels[0];
    const Argument& second = m_channels[1];
    const Argument& third = m_channels[2];
    const std::string_view name = m_form.name;
    if (name.starts_with("rgb")) {
      const auto channel = [](const Argument& a) {
        return a.kind == Kind::Percentage ? a.value / 100 : a.value / 255;
      };
      return Read(ClampedSrgbColour({channel(first), channel(second), channel(third)}));
    }
    if (name.starts_with("hsl")) {
      return Read(ClampedSrgbColour(
          SrgbFromHsl(Hue(first), std::max(0.0, second.value) / 100, third.value / 100)));
    }
    if (name == "hwb") {
      return Read(
          ClampedSrgbColour(SrgbFromHwb(Hue(first), second.value / 100, third.value / 100)));
    }
    if (name == "lab" || name == "lch") {
      const double lightness = std::clamp(first.value, 0.0, 100.0);
      const Channels lab =
          name == "lab"
              ? Channels{lightness, Scaled(second, 1.25), Scaled(third, 1.25)}
              : RectangularFromPolar({lightness, std::max(0.0, Scaled(second, 1.5)), Hue(third)});
      return Read(MappedFromXyz(XyzD65FromLab(lab)));
    }
    if (name == "oklab" || name == "oklch") {
      const double lightness = std::clamp(Scaled(first, 0.01), 0.0, 1.0);
      const Channels oklab =
          name == "oklab"
              ? Channels{lightness, Scaled(second, 0.004), Scaled(third, 0.004)}
              : RectangularFromPolar({lightness, std::max(0.0, Scaled(second, 0.004)), Hue(third)});
      return Read(GamutMappedSrgbColour(oklab, SrgbFromOklab(oklab)));
    }
    const Channels values = {Scaled(first, 0.01), Scaled(second, 0.01), Scaled(third, 0.01)};
    if (m_space == PredefinedSpace::Srgb) {
      return Read(GamutMappedSrgbColour(OklabFromSrgb(values), values));
    }
    return Read(MappedFromXyz(XyzD65From(*m_space, values)));
  }

  const FunctionForm& m_form;
  std::span<const CssToken> m_arguments;
  std::optional<PredefinedSpace> m_space;
  std::vector<const CssToken*> m_values;
  const CssToken* m_alpha = nullptr;
  std::array<Argument, 3> m_channels{};
};

CssColourReading FunctionColour(std::span<const CssToken> tokens) {
  const std::string name = Lower(tokens.front().text);
  const auto* form = std::find_if(kForms.begin(), kForms.end(),
                                  [&](const FunctionForm& f) { return f.name == name; });
  if (form == kForms.end()) {
    return Refused(ColourRefusal::UnknownName);
  }
  const auto close = std::find_if(tokens.begin() + 1, tokens.end(), [](const CssToken& t) {
    return t.kind == Kind::CloseParenthesis || t.kind == Kind::Function;
  });
  if (close == tokens.end() || close->kind != Kind::CloseParenthesis || close + 1 != tokens.end()) {
    return Refused(ColourRefusal::NotOneColour);
  }
  return FunctionReader(*form, tokens.subspan(1, tokens.size() - 2)).Run();
}

CssColourReading NameColour(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "transparent") {
    return Refused(ColourRefusal::Translucent);
  }
  if (const auto colour = NamedCssColour(lower)) {
    return {colour, ColourRefusal::NotOneColour};
  }
  return Refused(ColourRefusal::UnknownName);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsCssWhiteSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsCssWhiteSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

CssColourReading ReadCssColour(std::string_view text) {
  if (text.size() > kMaxCssColourText) {
    return Refused(ColourRefusal::TooLong);
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsControl(text, at)) {
      return Refused(ColourRefusal::ControlCharacter);
    }
  }
  text = Trimmed(text);
  // As many tools copy a hex colour: without its "#".
  if ((text.size() == 3 || text.size() == 6) && AllHex(text)) {
    return HexColour(text);
  }
  const auto tokens = CssTokens(text);
  if (!tokens || tokens->empty()) {
    return Refused(ColourRefusal::NotOneColour);
  }
  const CssToken& first = tokens->front();
  if (first.kind == Kind::Function) {
    return FunctionColour(*tokens);
  }
  if (tokens->size() != 1) {
    return Refused(ColourRefusal::NotOneColour);
  }
  if (first.kind == Kind::Hash) {
    return HexColour(first.text);
  }
  if (first.kind == Kind::Ident) {
    return NameColour(first.text);
  }
  return Refused(ColourRefusal::NotOneColour);
}

}  // namespace huepick
