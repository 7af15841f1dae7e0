// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Reads any bytes as a pasted colour. Each input must be refused for one of
// the reasons, or give an opaque 8-bit colour whose every copied text reads
// back as the same colour; anything else aborts, so libFuzzer and the corpus
// replay both report it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/CssColour.h"
#include "core/CssColourText.h"

namespace huepick::testing {
namespace {

[[noreturn]] void Fail(std::string_view input, const std::string& what) {
  std::fprintf(stderr, "input \"%.*s\": %s\n", static_cast<int>(input.size()), input.data(),
               what.c_str());
  std::abort();
}

void Check(std::string_view input) {
  const CssColourReading reading = ReadCssColour(input);
  if (input.size() > kMaxCssColourText && reading.refusal != ColourRefusal::TooLong) {
    Fail(input, "a text over the bound is not refused as too long");
  }
  if (!reading.colour) {
    if (reading.refusal < ColourRefusal::NotOneColour ||
        reading.refusal > ColourRefusal::ControlCharacter) {
      Fail(input, "refused for no known reason");
    }
    return;
  }
  const TColor colour = *reading.colour;
  if ((colour & 0xFF000000U) != 0) {
    Fail(input, "a colour with its top byte set");
  }
  constexpr std::array<std::string (*)(TColor), 4> kFormats = {HexCssText, RgbCssText, HslCssText,
                                                               OklchCssText};
  for (const auto format : kFormats) {
    const std::string text = format(colour);
    if (ReadCssColour(text).colour != colour) {
      Fail(input, HexCssText(colour) + " does not read back from " + text);
    }
  }
}

}  // namespace
}  // namespace huepick::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  huepick::testing::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
