// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ColourSquareRows.h"
#include "core/LastLevelCache.h"

namespace huepick {
namespace {

// Checks how the colour square's rows choose their kind of store, and how the cache size behind
// that choice is read. StreamsPicture is a pure comparison of picture bytes with cache bytes,
// tested from a table. LastLevelCacheBytesIn reads a directory laid out like sysfs, which the
// fixture builds afresh for each test. The two halves share the meaning of 0: the reader answers
// it when it finds no usable cache, and the chooser takes it as unknown.
constexpr std::int64_t kMiB = std::int64_t{1} << 20U;

// Both sizes are in bytes, and a cacheBytes of 0 stands for an unknown cache.
struct StoreCase {
  const char* name;
  std::int64_t pictureBytes;
  std::int64_t cacheBytes;
  bool streamed;
};

class StreamsPictureTest : public ::testing::TestWithParam<StoreCase> {};

// Streamed only where the picture and the copy that reads it back would not
// both fit in the cache; a guess of 16 MiB where the cache is unknown.
TEST_P(StreamsPictureTest, StreamsOnlyWhatTheCacheCannotHoldTwice) {
  const StoreCase& store = GetParam();
  EXPECT_EQ(ColourSquareRows::StreamsPicture(store.pictureBytes, store.cacheBytes), store.streamed);
}

// The maximised picture takes 31,410,204 bytes, about 30 MiB; twice that exceeds 32 MiB but fits
// in 96. Exactly half the cache still fits, and one pixel of 4 bytes more tips it over. With the
// cache unknown, the same edge lies at 8 MiB.
INSTANTIATE_TEST_SUITE_P(
    Stores, StreamsPictureTest,
    ::testing::Values(StoreCase{"Maximised4KIn32MiB", 3759 * 2089 * 4, 32 * kMiB, true},
                      StoreCase{"Maximised4KIn96MiB", 3759 * 2089 * 4, 96 * kMiB, false},
                      StoreCase{"HalfTheCache", 16 * kMiB, 32 * kMiB, false},
                      StoreCase{"JustOverHalf", 16 * kMiB + 4, 32 * kMiB, true},
                      StoreCase{"Square1024In4MiB", 1024 * 1024 * 4, 4 * kMiB, true},
                      StoreCase{"Square1024In32MiB", 1024 * 1024 * 4, 32 * kMiB, false},
                      StoreCase{"UnknownCacheSmall", 8 * kMiB, 0, false},
                      StoreCase{"UnknownCacheLarge", 8 * kMiB + 4, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sysfs cache directory written by the test.
class CacheDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Naming the directory after the running test keeps the tests of this fixture out of each
    // other's files.
    m_root = std::filesystem::path(::testing::TempDir()) /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted earlier run may have left, since a stale index directory would
    // count as a cache.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }

  // Writes one cache as three small files, each ending in a newline. Each stream is a temporary
  // that closes at the end of its statement, so the files are complete before Bytes reads them.
  void AddCache(const std::string& index, int level, const char* type, const char* size) {
    const auto directory = m_root / index;
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "level") << level << "\n";
    std::ofstream(directory / "type") << type << "\n";
    std::ofstream(directory / "size") << size << "\n";
  }

  [[nodiscard]] std::int64_t Bytes() const { return LastLevelCacheBytesIn(m_root.c_str()); }

 private:
  std::filesystem::path m_root;
};

// Level 3 wins with 32768K, which is 32 MiB; the sizes of the lower levels are not added.
TEST_F(CacheDirectoryTest, TakesTheHighestLevelOfDataOrUnifiedCache) {
  AddCache("index0", 1, "Data", "48K");
  AddCache("index1", 1, "Instruction", "32K");
  AddCache("index2", 2, "Unified", "1024K");
  AddCache("index3", 3, "Unified", "32768K");
  EXPECT_EQ(Bytes(), 32 * kMiB);
}

// The highest level here holds instructions only, so the answer falls back to level 2, whose size
// is given in M instead of K.
TEST_F(CacheDirectoryTest, LeavesOutInstructionCachesAndReadsEveryUnit) {
  AddCache("index0", 1, "Data", "32K");
  AddCache("index1", 2, "Unified", "2M");
  AddCache("index2", 3, "Instruction", "64K");
  EXPECT_EQ(Bytes(), 2 * kMiB);
}

TEST_F(CacheDirectoryTest, AnswersZeroWithoutCachesOrDirectory) {
  EXPECT_EQ(Bytes(), 0);
  EXPECT_EQ(LastLevelCacheBytesIn("/nonexistent/cache"), 0);
  // A size that is not a number counts as no cache, so the answer stays 0.
  AddCache("index0", 1, "Data", "unknown");
  EXPECT_EQ(Bytes(), 0);
}

}  // namespace
}  // namespace huepick
