// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/PictureSurface.h"

namespace huepick {
namespace {

// Checks PictureSurface, a picture whose pixels are written as words through ScanLine or as lines
// through MoveTo and LineTo, and read back through Pixel. Each test starts from an 8 by 6 picture
// in the 32-bit format. Several tests paint a diagonal first and then grow the picture, or make
// the growth fail, to see whether the pixels survive. The line tests scan the whole picture, so a
// stray pixel fails them as surely as a missing one.
class PictureSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture.SetPixelFormat(pf32bit);
    picture.GrowToAtLeast(8, 6);
  }

  // Gives each of the six pixels its own colour, so a pixel that moved during growth is told apart
  // from its neighbours.
  void PaintDiagonal() {
    for (int i = 0; i < 6; ++i) {
      picture.ScanLine(i)[i] = ScanLinePixel(i, 10 + i, 20 + i);
    }
  }

  PictureSurface picture;
};

// The row comes first when writing and second when reading. In a row word red sits above green and
// green above blue, so 0x123456 reads back as red 0x12.
TEST_F(PictureSurfaceTest, RowWordsReadBackAsColours) {
  picture.ScanLine(2)[3] = 0x00123456;
  EXPECT_EQ(picture.Pixel(3, 2), MakeColour(0x12, 0x34, 0x56));
}

// A row's pixel is a word of the CPU's own byte order, as Qt's 32-bit images
// are: blue, green, red, 0 in memory on a little-endian CPU, 0, red, green, blue
// on a big-endian one. The pen writes such words too.
TEST_F(PictureSurfaceTest, RowWordsAreWordsOfTheCpusByteOrder) {
  picture.SetPenColor(MakeColour(0x12, 0x34, 0x56));
  picture.MoveTo(0, 1);
  picture.LineTo(2, 1);
  const std::uint32_t word = picture.ScanLine(1)[1];
  EXPECT_EQ(word, 0x00123456U);
  std::array<std::uint8_t, 4> bytes{};
  std::memcpy(bytes.data(), &word, bytes.size());
  const std::array<std::uint8_t, 4> expected =
      std::endian::native == std::endian::little ? std::array<std::uint8_t, 4>{0x56, 0x34, 0x12, 0}
                                                 : std::array<std::uint8_t, 4>{0, 0x12, 0x34, 0x56};
  EXPECT_EQ(bytes, expected);
}

TEST_F(PictureSurfaceTest, GrowingKeepsEveryPixelInItsPlace) {
  PaintDiagonal();
  // A new width changes where each row begins, so growing has to move pixels, not merely add words
  // at the end.
  picture.SetWidth(20);
  picture.SetHeight(9);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(picture.Pixel(i, i), MakeColour(i, 10 + i, 20 + i));
  }
  EXPECT_EQ(picture.Pixel(19, 8), clBlack);
}

// Each side is treated alone: 3 is less than the present width of 8 and is ignored, while the
// height rises to 20.
TEST_F(PictureSurfaceTest, GrowToAtLeastNeverShrinks) {
  picture.GrowToAtLeast(3, 20);
  EXPECT_EQ(picture.Width(), 8);
  EXPECT_EQ(picture.Height(), 20);
}

// Valid positions are 0 to 7 and 0 to 5, so the first four points are just outside. In the last
// one, row times width is 2^33, which does not fit in 32 bits, so the bounds have to be checked
// before an offset is computed.
TEST_F(PictureSurfaceTest, ReadsOutsideAnswerTheInvalidColour) {
  for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{8, 0}, std::pair{0, 6},
                             std::pair{1 << 30, 1 << 30}}) {
    EXPECT_EQ(picture.Pixel(x, y), clInvalidColour) << x << "," << y;
  }
}

TEST_F(PictureSurfaceTest, FailedGrowthThrowsAndKeepsThePicture) {
  PaintDiagonal();
  // Allows 80 pixels; 8 * 11 = 88 exceeds that, so the growth fails.
  picture.SetMaxPixels(8 * 10);
  EXPECT_THROW(picture.SetHeight(11), std::length_error);
  EXPECT_THROW(picture.SetWidth(PictureSurface::kMaxSide + 1), std::length_error);
  EXPECT_EQ(picture.Height(), 6);
  EXPECT_EQ(picture.Pixel(5, 5), MakeColour(5, 15, 25));
}

// Words made elsewhere, as the window's memory for the display server is:
// every growth after the maker is set takes its block from it.
TEST_F(PictureSurfaceTest, GrowingTakesBlocksFromTheMakerAndKeepsThePixels) {
  PaintDiagonal();
  // These pointers serve only for comparing identity. Ownership passes to the picture, so they
  // must not be followed later.
  std::vector<const PixelBlock*> made;
  picture.SetBlockMaker([&made](std::size_t words) {
    auto block = MakeHeapPixelBlock(words);
    made.push_back(block.get());
    return block;
  });
  picture.SetWidth(12);
  picture.SetHeight(7);
  // Each of the two growths asks for one block, and the picture ends up on the later one.
  ASSERT_EQ(made.size(), 2U);
  EXPECT_EQ(picture.Block(), made.back());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(picture.Pixel(i, i), MakeColour(i, 10 + i, 20 + i));
  }
  EXPECT_EQ(picture.Pixel(11, 6), clBlack);
}

// A std::bad_alloc from the maker reaches the caller as PictureAllocationError, and the old block
// stays in use.
TEST_F(PictureSurfaceTest, MakerOutOfMemoryThrowsAndKeepsThePicture) {
  PaintDiagonal();
  picture.SetBlockMaker(
      [](std::size_t /*words*/) -> std::unique_ptr<PixelBlock> { throw std::bad_alloc(); });
  EXPECT_THROW(picture.SetWidth(30), PictureAllocationError);
  EXPECT_EQ(picture.Width(), 8);
  EXPECT_EQ(picture.Pixel(5, 5), MakeColour(5, 15, 25));
}

TEST_F(PictureSurfaceTest, RowAccessNeedsThe32BitFormat) {
  PictureSurface fresh;
  // Growing works without a pixel format; only the access to row words asks for one.
  fresh.GrowToAtLeast(2, 2);
  EXPECT_THROW((void)fresh.ScanLine(0), std::logic_error);
}

// A line on the 8 by 6 picture and the pixels it must paint, each listed once because the test
// compares their number.
struct Line {
  const char* name;
  int fromX, fromY, toX, toY;
  std::vector<std::pair<int, int>> painted;
};

class LineToTest : public PictureSurfaceTest, public ::testing::WithParamInterface<Line> {};

TEST_P(LineToTest, PaintsFromTheStartUpToButNotIncludingTheEnd) {
  const Line& line = GetParam();
  picture.SetPenColor(MakeColour(1, 2, 3));
  picture.MoveTo(line.fromX, line.fromY);
  picture.LineTo(line.toX, line.toY);
  int painted = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      painted += picture.Pixel(x, y) == MakeColour(1, 2, 3) ? 1 : 0;
    }
  }
  // An equal count together with every listed pixel being painted means that no other pixel was.
  EXPECT_EQ(painted, static_cast<int>(line.painted.size()));
  for (const auto& [x, y] : line.painted) {
    EXPECT_EQ(picture.Pixel(x, y), MakeColour(1, 2, 3)) << x << "," << y;
  }
}

// The end point is left out in every direction: going left from 5 to 2 paints 5, 4 and 3. Parts
// outside the picture are clipped, so -3 to 100 paints the 8 columns that exist, and row 9 paints
// none.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineToTest,
    ::testing::Values(Line{"WholeRow",
                           0,
                           2,
                           8,
                           2,
                           {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
                      Line{"Leftwards", 5, 1, 2, 1, {{5, 1}, {4, 1}, {3, 1}}},
                      Line{"ClippedBothSides",
                           -3,
                           0,
                           100,
                           0,
                           {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}},
                      Line{"OffThePicture", 0, 9, 8, 9, {}}, Line{"ZeroLength", 3, 3, 3, 3, {}},
                      Line{"Vertical", 1, 0, 1, 3, {{1, 0}, {1, 1}, {1, 2}}},
                      Line{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}}),
    [](const ::testing::TestParamInfo<Line>& info) { return info.param.name; });

TEST_F(PictureSurfaceTest, EveryLineToNotifiesTheOwner) {
  int changes = 0;
  picture.SetOnChange([&changes] { ++changes; });
  picture.MoveTo(0, 0);
  picture.LineTo(8, 0);
  // The pen already stands at (8, 0), so this line paints nothing, yet it still notifies.
  picture.LineTo(8, 0);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace huepick
