// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ExactModel.h"
#include "FakePlatform.h"
#include "core/ColourSquareKernel.h"
#include "core/ColourSquareKernelTesting.h"
#include "core/ColourSquareRows.h"
#include "core/Rounded64Product.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::ColourSquareKernel;
using testing::ColourSquareKernelSelection;
using testing::CompiledColourSquareKernels;
using testing::FakePlatform;
using testing::ModelSquareChannel;
using testing::ModelSquarePixel;

// Every test here runs once per kernel the build holds, each painting alone,
// and is skipped where the CPU cannot run that kernel: the names stay the
// same on every machine.
template <typename Case>
class KernelTest : public ::testing::TestWithParam<std::tuple<ColourSquareKernel, Case>> {
 protected:
  void SetUp() override {
    const ColourSquareKernel kernel = std::get<0>(this->GetParam());
    if (!testing::CanRun(kernel)) {
      GTEST_SKIP() << "This CPU cannot run the " << testing::NameOf(kernel) << " kernel.";
    }
    m_selection.emplace(kernel);
    ASSERT_STREQ(ColourSquareKernelName(), testing::NameOf(kernel));
  }

 private:
  std::optional<ColourSquareKernelSelection> m_selection;
};

template <typename Case>
std::string KernelCaseName(
    const ::testing::TestParamInfo<std::tuple<ColourSquareKernel, Case>>& info) {
  return std::string(testing::NameOf(std::get<0>(info.param))) + std::get<1>(info.param).name;
}

struct SquareCase {
  const char* name;
  TColor hue;
  int width, height;
  testing::RowStores stores = testing::RowStores::kChosen;
};

void PrintTo(const SquareCase& square, std::ostream* os) {
  *os << square.name << " " << square.width << "x" << square.height;
}

class WholeSquareTest : public KernelTest<SquareCase> {};

// Painted through TMain onto its picture, as the program does.
TEST_P(WholeSquareTest, EveryPixelMatchesTheModel) {
  const SquareCase& square = std::get<1>(GetParam());
  const testing::RowStoreSelection stores(square.stores);
  FakePlatform platform;
  platform.colPicture.SetPixelFormat(pf32bit);
  platform.colImgSize = {square.width, square.height};
  TMain main(platform);
  main.DrawColImg(square.hue);
  for (int r = 0; r < square.height; ++r) {
    for (int c = 0; c < square.width; ++c) {
      ASSERT_EQ(platform.colPicture.Pixel(c, r),
                ModelSquarePixel(square.hue, c, square.width, r, square.height))
          << "at (" << c << ", " << r << ")";
    }
  }
}

constexpr TColor kRed = MakeColour(255, 0, 0);
constexpr TColor kAzure = MakeColour(0, 5, 255);
constexpr TColor kMixed = MakeColour(1, 128, 254);

// Widths around the vector and cache-line sizes, so rows start and end at
// every alignment; sizes above 1024, where only the 64-bit rule binds; and
// rows streamed past the cache, as large pictures are, from every alignment.
const SquareCase kSquares[] = {
    {"OnePixel", kMixed, 1, 1},
    {"Width2", kAzure, 2, 7},
    {"Width15", kRed, 15, 9},
    {"Width16", kMixed, 16, 16},
    {"Width17", kAzure, 17, 5},
    {"Width31", kMixed, 31, 7},
    {"Width33", kRed, 33, 6},
    {"Width63", kAzure, 63, 3},
    {"Width65", kMixed, 65, 4},
    {"Width255", kRed, 255, 5},
    {"Width257", kMixed, 257, 3},
    {"Stored256", MakeColour(77, 255, 0), 256, 256},
    {"GreyHue", MakeColour(90, 90, 90), 100, 40},
    {"BlackHue", clBlack, 70, 50},
    {"WhiteHue", clWhite, 70, 20},
    {"Wide1031", kMixed, 1031, 37},
    {"Wide2049", kAzure, 2049, 9},
    {"Wide4K", MakeColour(255, 0, 99), 3759, 12},
    {"Tall2089", kMixed, 17, 2089},
    {"Column1500", kRed, 1, 1500},
    {"Streamed", MakeColour(255, 200, 0), 2053, 1023, testing::RowStores::kStreamed},
    {"StreamedWidth17", kAzure, 17, 5, testing::RowStores::kStreamed},
    {"StreamedWidth65", kMixed, 65, 4, testing::RowStores::kStreamed},
    {"StreamedWide1031", kRed, 1031, 9, testing::RowStores::kStreamed},
    {"Plain", MakeColour(255, 200, 0), 2053, 1023, testing::RowStores::kPlain},
};

INSTANTIATE_TEST_SUITE_P(Kernels, WholeSquareTest,
                         ::testing::Combine(::testing::ValuesIn(CompiledColourSquareKernels()),
                                            ::testing::ValuesIn(kSquares)),
                         KernelCaseName<SquareCase>);

class LargeSquareRowTest : public KernelTest<SquareCase> {};

// A maximised window's square is too large to check whole against the model,
// so a spread of its rows is, each across its full width.
TEST_P(LargeSquareRowTest, SampledRowsMatchTheModel) {
  const SquareCase& square = std::get<1>(GetParam());
  ColourSquareRows rows(square.hue, square.width, square.height);
  std::vector<std::uint32_t> words(static_cast<std::size_t>(square.width));
  std::vector<int> sampled = {0, 1, 2, square.height - 2, square.height - 1};
  for (int r = 3; r < square.height - 2; r += std::max(89, square.height / 24)) {
    sampled.push_back(r);
  }
  for (const int r : sampled) {
    rows.PaintRow(r, words.data());
    for (int c = 0; c < square.width; ++c) {
      ASSERT_EQ(ColourOfScanLinePixel(words[static_cast<std::size_t>(c)]),
                ModelSquarePixel(square.hue, c, square.width, r, square.height))
          << "at (" << c << ", " << r << ")";
    }
  }
}

const SquareCase kLargeSquares[] = {
    {"Maximised4K", MakeColour(255, 0, 142), 3759, 2089},
    {"Maximised4KRed", kRed, 3759, 2089},
    {"WidestPicture", MakeColour(3, 255, 0), 32767, 8192},
};

INSTANTIATE_TEST_SUITE_P(Kernels, LargeSquareRowTest,
                         ::testing::Combine(::testing::ValuesIn(CompiledColourSquareKernels()),
                                            ::testing::ValuesIn(kLargeSquares)),
                         KernelCaseName<SquareCase>);

// A pixel whose last product lies just below the whole number `whole`.
struct NearWhole {
  const char* name;
  int x, c, width, r, height;
  int whole;
  // Within half a 64-bit ulp of `whole`, so it rounds up to it; otherwise it
  // is the double product alone that reaches it.
  bool roundsUp;
};

void PrintTo(const NearWhole& near, std::ostream* os) { *os << near.name; }

class NearWholeTest : public KernelTest<NearWhole> {};

TEST_P(NearWholeTest, ChannelFollowsTheSixtyFourBitRounding) {
  const NearWhole& near = std::get<1>(GetParam());
  // GIVEN a case whose exact product, from the integer model's single
  // precision s and v, falls short of `whole`, by how much the case says,
  // while the double product lands on it
  const auto s = testing::RoundToSingle(near.c, near.width);
  const auto v = testing::RoundToSingle(near.r, near.height);
  const testing::Wide blend =
      testing::Wide(near.x) * s.mantissa + 255 * ((testing::Wide{1} << s.exponent) - s.mantissa);
  const testing::Wide product = blend * ((testing::Wide{1} << v.exponent) - v.mantissa);
  const int exponent = s.exponent + v.exponent;
  const testing::Wide wholeScaled = testing::Wide(near.whole) << exponent;
  ASSERT_LT(product, wholeScaled);
  const testing::Wide shortfall = wholeScaled - product;
  // Half a 64-bit ulp below `whole`, scaled like the product.
  const int halfUlpExponent =
      static_cast<int>(std::bit_width(static_cast<unsigned>(near.whole - 1))) - 65 + exponent;
  // A shortfall is a whole number of units, so below a unit half an ulp is less.
  EXPECT_EQ(halfUlpExponent >= 0 && shortfall <= testing::Wide{1} << halfUlpExponent,
            near.roundsUp);
  const double sDouble = std::ldexp(static_cast<double>(s.mantissa), -s.exponent);
  const double vDouble = std::ldexp(static_cast<double>(v.mantissa), -v.exponent);
  ASSERT_EQ((near.x * sDouble + (1 - sDouble) * 255) * (1 - vDouble), near.whole);
  const int expected = near.roundsUp ? near.whole : near.whole - 1;
  ASSERT_EQ(ModelSquareChannel(near.x, near.c, near.width, near.r, near.height), expected);

  // WHEN the row is painted, with the case's channel as red and as blue
  ColourSquareRows rows(MakeColour(near.x, 255, near.x), near.width, near.height);
  std::vector<std::uint32_t> words(static_cast<std::size_t>(near.width));
  rows.PaintRow(near.r, words.data());

  // THEN both channels follow the 64-bit rounding, and so do their neighbours
  const TColor pixel = ColourOfScanLinePixel(words[static_cast<std::size_t>(near.c)]);
  EXPECT_EQ(RedOf(pixel), expected);
  EXPECT_EQ(BlueOf(pixel), expected);
  for (int c = std::max(0, near.c - 40); c < std::min(near.width, near.c + 40); ++c) {
    EXPECT_EQ(RedOf(ColourOfScanLinePixel(words[static_cast<std::size_t>(c)])),
              ModelSquareChannel(near.x, c, near.width, near.r, near.height))
        << "column " << c;
  }
}

// Found by solving the model's integer equations for products just below a
// whole number, then finding a size whose single-precision fractions give
// those s and v. Products within half a 64-bit ulp need both fractions far
// from short binary ones, so the smallest such square found is 18287 x 20203;
// at 1024 or less there are none. The scaled example has the same s and v as
// the stored one, at a width where the drop columns are estimated.
const NearWhole kNearWholes[] = {
    {"StoredExample", 110, 11, 29, 1, 5, 160, false},
    {"StoredExampleScaled", 110, 1243, 3277, 418, 2090, 160, false},
    {"RoundsUpAt18287", 142, 360, 18287, 1101, 20203, 239, true},
};

INSTANTIATE_TEST_SUITE_P(Kernels, NearWholeTest,
                         ::testing::Combine(::testing::ValuesIn(CompiledColourSquareKernels()),
                                            ::testing::ValuesIn(kNearWholes)),
                         KernelCaseName<NearWhole>);

struct ProductCase {
  const char* name;
  double a, b;
  int whole;
  int truncated;
};

void PrintTo(const ProductCase& product, std::ostream* os) { *os << product.name; }

class Rounded64ProductTest : public ::testing::TestWithParam<ProductCase> {};

TEST_P(Rounded64ProductTest, TruncatesTheSixtyFourBitRounding) {
  const ProductCase& product = GetParam();
  ASSERT_EQ(product.a * product.b, product.whole) << "the double product must land on it";
  EXPECT_EQ(TruncRounded64Product(product.a, product.b), product.truncated);
  EXPECT_EQ(Rounded64ProductAtLeast(product.a, product.b, product.whole),
            product.truncated == product.whole);
}

// Exact doubles whose products fall short of a whole number by less than
// half a double ulp, on both sides of half a 64-bit ulp and on it.
INSTANTIATE_TEST_SUITE_P(
    JustBelowWhole, Rounded64ProductTest,
    ::testing::Values(
        // 1 - 2^-66: within half a 64-bit ulp (2^-65).
        ProductCase{"OneWithin", 1 + 0x1p-33, 1 - 0x1p-33, 1, 1},
        // 1 - 2^-64: a 64-bit value of its own.
        ProductCase{"OneBeyond", 1 + 0x1p-32, 1 - 0x1p-32, 1, 0},
        // (2^65 - 1) / 2^65 = 1 - 2^-65, exactly half way: ties to the even 1.
        ProductCase{"OneTie", 253921 * 0x1p-18, 145295143558111 * 0x1p-47, 1, 1},
        // 255 - 255 * 2^-66 and 255 - 255 * 2^-56, against half an ulp of 2^-57.
        ProductCase{"TopWithin", 255 * (1 + 0x1p-33), 1 - 0x1p-33, 255, 255},
        ProductCase{"TopBeyond", 255 * (1 + 0x1p-28), 1 - 0x1p-28, 255, 254},
        // 128 - 2^-58 is the tie just below 128; 128 - 2^-57 lies beyond it.
        ProductCase{"PowerOfTwoTie", 128 * 253921 * 0x1p-18, 145295143558111 * 0x1p-47, 128, 128},
        ProductCase{"PowerOfTwoBeyond", 128 * (1 + 0x1p-32), 1 - 0x1p-32, 128, 127}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick
