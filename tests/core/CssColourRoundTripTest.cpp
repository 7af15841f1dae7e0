// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CssColour.h"
#include "core/CssColourText.h"

namespace huepick {
namespace {

using Format = std::string (*)(TColor);

struct FormatCase {
  const char* name;
  Format format;
};

// The most decimals any number of the text has, per number.
std::array<int, 3> Decimals(const std::string& text) {
  std::array<int, 3> decimals{};
  std::size_t number = 0;
  int run = -1;
  for (const char c : text.substr(text.find('(') + 1)) {
    if (c == '.') {
      run = 0;
    } else if (c >= '0' && c <= '9') {
      run += run >= 0 ? 1 : 0;
    } else if (c == ' ' || c == ')') {
      if (number < decimals.size()) {
        decimals[number] = std::max(run, 0);
      }
      number += c == ' ' ? 1 : 0;
      run = -1;
    }
  }
  return decimals;
}

class RoundTripTest : public ::testing::TestWithParam<FormatCase> {};

// Every one of the 16,777,216 colours, written out and read back, in threads
// over the red channel.
TEST_P(RoundTripTest, EveryColourReadsBackAsItself) {
  const Format format = GetParam().format;
  std::atomic<int> nextRed{0};
  std::atomic<std::int64_t> failures{0};
  std::mutex lock;
  std::string firstFailure;
  std::array<int, 3> mostDecimals{};
  std::size_t longest = 0;
  const auto work = [&] {
    std::array<int, 3> decimals{};
    std::size_t length = 0;
    for (int red = nextRed++; red < 256; red = nextRed++) {
      for (int green = 0; green < 256; ++green) {
        for (int blue = 0; blue < 256; ++blue) {
          const TColor colour = MakeColour(red, green, blue);
          const std::string text = format(colour);
          length = std::max(length, text.size());
          const auto used = Decimals(text);
          for (std::size_t i = 0; i < 3; ++i) {
            decimals[i] = std::max(decimals[i], used[i]);
          }
          if (ReadCssColour(text).colour != colour && failures++ == 0) {
            const std::lock_guard guard(lock);
            firstFailure = HexCssText(colour) + " as " + text;
          }
        }
      }
    }
    const std::lock_guard guard(lock);
    longest = std::max(longest, length);
    for (std::size_t i = 0; i < 3; ++i) {
      mostDecimals[i] = std::max(mostDecimals[i], decimals[i]);
    }
  };
  std::vector<std::thread> threads(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& thread : threads) {
    thread = std::thread(work);
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(failures.load(), 0) << "first: " << firstFailure;
  std::cout << GetParam().name << ": longest text " << longest << " characters, most decimals "
            << mostDecimals[0] << ", " << mostDecimals[1] << ", " << mostDecimals[2] << '\n';
}

INSTANTIATE_TEST_SUITE_P(Css, RoundTripTest,
                         ::testing::Values(FormatCase{"Hex", HexCssText},
                                           FormatCase{"Rgb", RgbCssText},
                                           FormatCase{"Hsl", HslCssText},
                                           FormatCase{"Oklch", OklchCssText}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick
