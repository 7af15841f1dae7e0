// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ExactModel.h"
#include "FakePlatform.h"
#include "ScopedLastHueY.h"
#include "core/Unit1.h"

namespace huepick {
namespace {

using testing::FakePlatform;
using testing::ModelSquareChannel;
using testing::ModelSquarePixel;

// Paints squares with TMain::DrawColImg onto a fake platform and reads the pixels back from its
// picture. Literal colours pin a few pixels by hand, and sweeps over sizes and hues compare whole
// squares with ModelSquarePixel, so the model itself is held to some known numbers. The remaining
// tests cover what surrounds the painting: how the picture grows, the elapsed-time caption, the
// repaint and a growth that fails.
constexpr TColor kRed = MakeColour(255, 0, 0);

class ColourSquareFixture : public ::testing::Test {
 protected:
  // No test here calls FormCreate, which sets this format in the program.
  void SetUp() override { platform.colPicture.SetPixelFormat(pf32bit); }

  // The size must be set before the draw. The picture is kept between calls, so it can be larger
  // than the area just painted.
  void Paint(TColor hue, int width, int height) {
    platform.colImgSize = {width, height};
    main.DrawColImg(hue);
  }

  TColor At(int c, int r) const { return platform.colPicture.Pixel(c, r); }

  // Compares the whole width x height area with the model; stops at the first
  // difference so a failure names one pixel.
  void ExpectMatchesModel(TColor hue, int width, int height) {
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        const TColor expected = ModelSquarePixel(hue, c, width, r, height);
        // A fatal failure returns from this helper only, so callers that loop ask HasFatalFailure
        // before painting the next size. The stream stays in hex until told otherwise, hence
        // std::dec before the decimal numbers.
        ASSERT_EQ(At(c, r), expected) << "hue " << std::hex << hue << std::dec << " size " << width
                                      << "x" << height << " at (" << c << ", " << r << ")";
      }
    }
  }

  testing::ScopedLastHueY lastHueY;
  // Declared before main, which holds a reference to it: members are built in this order and
  // destroyed in reverse.
  FakePlatform platform;
  TMain main{platform};
};

// A hue and a square size, the column c and row r to look at, and the channels expected there.
struct KnownPixel {
  TColor hue;
  int width, height, c, r;
  int red, green, blue;

  friend std::ostream& operator<<(std::ostream& out, const KnownPixel& known) {
    return out << known.width << "x" << known.height << " at (" << known.c << ", " << known.r
               << ")";
  }
};

// Size, position and hue: the same pixel of one size is asked of several hues.
std::string KnownPixelName(const ::testing::TestParamInfo<KnownPixel>& info) {
  const KnownPixel& known = info.param;
  // The red pixel at column 1 of a 3x1 square becomes 3x1_At1_0_Red255Green0Blue0. Names must be
  // unique within a suite, and they keep to letters, digits and underscores.
  return std::to_string(known.width) + "x" + std::to_string(known.height) + "_At" +
         std::to_string(known.c) + "_" + std::to_string(known.r) + "_Red" +
         std::to_string(RedOf(known.hue)) + "Green" + std::to_string(GreenOf(known.hue)) + "Blue" +
         std::to_string(BlueOf(known.hue));
}

class ColourSquareKnownPixelTest : public ColourSquareFixture,
                                   public ::testing::WithParamInterface<KnownPixel> {};

TEST_P(ColourSquareKnownPixelTest, PixelHasItsColour) {
  const KnownPixel& known = GetParam();
  Paint(known.hue, known.width, known.height);
  EXPECT_EQ(At(known.c, known.r), MakeColour(known.red, known.green, known.blue))
      << known.width << "x" << known.height << " at (" << known.c << ", " << known.r << ")";
}

// With s = c / width and v = r / height, a hue channel x becomes (x * s + 255 * (1 - s)) * (1 -
// v), cut to a whole number. At (128, 128) both fractions are 0.5, so red is 127.5, cut to 127,
// and green is 63.75, cut to 63.
INSTANTIATE_TEST_SUITE_P(Red256, ColourSquareKnownPixelTest,
                         ::testing::Values(KnownPixel{kRed, 256, 256, 0, 0, 255, 255, 255},
                                           KnownPixel{kRed, 256, 256, 128, 0, 255, 127, 127},
                                           KnownPixel{kRed, 256, 256, 255, 0, 255, 0, 0},
                                           KnownPixel{kRed, 256, 256, 0, 128, 127, 127, 127},
                                           KnownPixel{kRed, 256, 256, 128, 128, 127, 63, 63},
                                           KnownPixel{kRed, 256, 256, 255, 255, 0, 0, 0}),
                         KnownPixelName);

// A 1x1 square has only s = v = 0, which is white for any hue. Exact thirds would give 170 and 85,
// but 1/3 and 2/3 in single precision lie slightly above the true values, so the products fall
// just short and are cut to 169 and 84.
INSTANTIATE_TEST_SUITE_P(TinySquares, ColourSquareKnownPixelTest,
                         ::testing::Values(KnownPixel{kRed, 1, 1, 0, 0, 255, 255, 255},
                                           KnownPixel{MakeColour(12, 200, 7), 1, 1, 0, 0, 255, 255,
                                                      255},
                                           KnownPixel{kRed, 3, 1, 0, 0, 255, 255, 255},
                                           KnownPixel{kRed, 3, 1, 1, 0, 255, 169, 169},
                                           KnownPixel{kRed, 3, 1, 2, 0, 255, 84, 84},
                                           KnownPixel{kRed, 1, 3, 0, 0, 255, 255, 255},
                                           KnownPixel{kRed, 1, 3, 0, 1, 169, 169, 169},
                                           KnownPixel{kRed, 1, 3, 0, 2, 84, 84, 84}),
                         KnownPixelName);

// The last product lies just below 160: a double-precision product reaches it,
// a 64-bit significand does not.
INSTANTIATE_TEST_SUITE_P(LastProductRounding, ColourSquareKnownPixelTest,
                         ::testing::Values(KnownPixel{MakeColour(110, 0, 0), 29, 5, 11, 1, 159, 126,
                                                      126}),
                         KnownPixelName);

INSTANTIATE_TEST_SUITE_P(MinimumWindowSquare, ColourSquareKnownPixelTest,
                         ::testing::Values(KnownPixel{kRed, 111, 95, 110, 0, 255, 2, 2},
                                           KnownPixel{kRed, 111, 95, 0, 94, 2, 2, 2},
                                           KnownPixel{kRed, 111, 95, 110, 94, 2, 0, 0}),
                         KnownPixelName);

// The last step is 255 / 254 at size 254, just over 1, so 1 remains. At 255 it would be exactly 1,
// but 254 / 255 rounds up in single precision, which leaves slightly less than 1 and gives 0.
INSTANTIATE_TEST_SUITE_P(Corners, ColourSquareKnownPixelTest,
                         ::testing::Values(KnownPixel{kRed, 254, 10, 253, 0, 255, 1, 1},
                                           KnownPixel{kRed, 255, 10, 254, 0, 255, 0, 0},
                                           KnownPixel{kRed, 10, 254, 0, 253, 1, 1, 1},
                                           KnownPixel{kRed, 10, 255, 0, 254, 0, 0, 0}),
                         KnownPixelName);

// Single channels that a looser evaluation gets wrong.
TEST(ColourSquareModelTest, LooserRulesDiffer) {
  EXPECT_EQ(ModelSquareChannel(0, 1, 3, 0, 1), 169);
  EXPECT_EQ(ModelSquareChannel(255, 1, 3, 0, 1), 255);
  // Exact fractions would give (110 * 11/29 + 255 * 18/29) * 4/5 = 200 * 4/5 = 160.
  EXPECT_EQ(ModelSquareChannel(110, 11, 29, 1, 5), 159);
}

// The picture is not reset between sizes, so small squares are also checked when painted over the
// remains of larger ones.
TEST_F(ColourSquareFixture, EverySizeUpTo64MatchesTheModel) {
  for (const TColor hue :
       {kRed, MakeColour(0, 255, 169), MakeColour(110, 0, 0), MakeColour(1, 128, 254)}) {
    for (int width = 1; width <= 64; ++width) {
      for (int height = 1; height <= 64; ++height) {
        Paint(hue, width, height);
        ExpectMatchesModel(hue, width, height);
        if (HasFatalFailure()) {
          return;
        }
      }
    }
  }
}

TEST_F(ColourSquareFixture, EveryBarHueOnOddSizesMatchesTheModel) {
  for (int y = 0; y < 256; y += 3) {
    const TColor hue = testing::ModelHueRow(y, 256);
    // Row 0 gives 37x41 and row 30 gives 38x48. The two remainders repeat together only after 29 *
    // 23 = 667 rows, so each hue gets a size of its own.
    Paint(hue, 37 + y % 29, 41 + y % 23);
    ExpectMatchesModel(hue, 37 + y % 29, 41 + y % 23);
    if (HasFatalFailure()) {
      return;
    }
  }
}

TEST_F(ColourSquareFixture, LargeSizesMatchTheModel) {
  struct Size {
    int width, height;
  };
  // Sizes on both sides of 1024, with a single row and a single column among them.
  for (const Size size : {Size{256, 256}, Size{1024, 1024}, Size{1023, 777}, Size{1031, 1},
                          Size{1, 1500}, Size{2049, 300}, Size{3759, 64}, Size{333, 2089}}) {
    // The last hue carries a non-zero top byte, which must not affect the result at these sizes
    // either.
    for (const TColor hue : {kRed, MakeColour(0, 5, 255), MakeColour(77, 255, 0), 0xC3FF4080U}) {
      Paint(hue, size.width, size.height);
      ExpectMatchesModel(hue, size.width, size.height);
      if (HasFatalFailure()) {
        return;
      }
    }
  }
}

TEST_F(ColourSquareFixture, TopByteOfTheHueIsIgnored) {
  // Red is the low byte, so without its top byte this value is kRed.
  Paint(0xAB0000FF, 40, 30);
  ExpectMatchesModel(kRed, 40, 30);
}

TEST_F(ColourSquareFixture, AllBitsSetPaintsAGreyRampChangingOnlyByRow) {
  // With all channels at 255 the blend is 255 * s + 255 * (1 - s) = 255 in every column, leaving
  // only the row factor: row 20 of 40 is 127.
  Paint(0xFFFFFFFF, 50, 40);
  for (int r = 0; r < 40; ++r) {
    const TColor rowColour = At(0, r);
    EXPECT_EQ(RedOf(rowColour), GreenOf(rowColour));
    EXPECT_EQ(GreenOf(rowColour), BlueOf(rowColour));
    for (int c = 1; c < 50; ++c) {
      ASSERT_EQ(At(c, r), rowColour) << c << "," << r;
    }
  }
}

TEST_F(ColourSquareFixture, WiderButShorterPictureGetsOnlyItsHeightRaised) {
  Paint(kRed, 300, 100);
  // This column lies inside the first square but beyond the 200 columns of the second, so it shows
  // that growing keeps old pixels and that painting stays within its width.
  const TColor outside = At(299, 50);
  Paint(kRed, 200, 250);
  EXPECT_EQ(platform.colPicture.Width(), 300);
  EXPECT_EQ(platform.colPicture.Height(), 250);
  EXPECT_EQ(At(299, 50), outside);
  ExpectMatchesModel(kRed, 200, 250);
}

// Two clock readings, around the painting, and the caption their difference must give.
struct TickReadings {
  const char* name;
  std::uint32_t start, end;
  const char* caption;
};

class RenderTimeTest : public ColourSquareFixture,
                       public ::testing::WithParamInterface<TickReadings> {};

TEST_P(RenderTimeTest, ShowsTheElapsedTicksAndRepaints) {
  const TickReadings& readings = GetParam();
  platform.ticks = {readings.start, readings.end};
  Paint(kRed, 10, 10);
  EXPECT_EQ(platform.label2Caption, readings.caption);
  EXPECT_EQ(platform.colImgRepaints, 1);
}

// In the wrapping case the start is 2^32 - 6, and unsigned subtraction from 5 gives 11.
INSTANTIATE_TEST_SUITE_P(Readings, RenderTimeTest,
                         ::testing::Values(TickReadings{"Plain", 5000, 5017, "17"},
                                           TickReadings{"WithinOneTick", 42, 42, "0"},
                                           TickReadings{"CounterWraps", 0xFFFFFFFFU - 5, 5, "11"}),
                         [](const ::testing::TestParamInfo<TickReadings>& info) {
                           return info.param.name;
                         });

TEST_F(ColourSquareFixture, EmptySquareStillShowsTimeAndRepaints) {
  // A width of 0 leaves no pixel to paint, yet the caption must still show 9 - 7.
  platform.ticks = {7, 9};
  Paint(kRed, 0, 20);
  EXPECT_EQ(platform.label2Caption, "2");
  EXPECT_EQ(platform.colImgRepaints, 1);
}

TEST_F(ColourSquareFixture, GrowthFailureWritesNothingAndKeepsTheCaption) {
  Paint(kRed, 20, 20);
  const std::string caption = platform.label2Caption;
  // A limit of 600 pixels holds the 20x20 picture but not the 800 pixels of 20x40, so the next
  // draw has to throw while growing.
  platform.colPicture.SetMaxPixels(20 * 30);
  platform.colImgSize = {20, 40};
  EXPECT_THROW(main.DrawColImg(MakeColour(0, 0, 255)), std::length_error);
  EXPECT_EQ(platform.label2Caption, caption);
  // This one repaint belongs to the first Paint; the failed draw adds none.
  EXPECT_EQ(platform.colImgRepaints, 1);
  ExpectMatchesModel(kRed, 20, 20);
}

}  // namespace
}  // namespace huepick
