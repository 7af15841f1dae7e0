// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The painter as it runs in the program on X11: between two paintings the X
// server reads the whole picture and writes as much into its framebuffer,
// which leaves neither the cache nor the page tables' entries for the picture
// warm. BM_DrawColImgCold/1 does that work (untimed) before each painting,
// /0 does not; the picture lies in 4 KiB pages, or in transparent huge pages
// with /1 as the third argument (madvise, where the kernel grants them).

#include <sys/mman.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchPlatform.h"
#include "DrawColImgBench.h"
#include "core/PixelBlock.h"
#include "core/Unit1.h"

namespace huepick::bench {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20U;

// Zero-filled words on pages of their own, aligned for huge pages.
class MappedBlock final : public PixelBlock {
 public:
  MappedBlock(std::size_t words, bool huge) : m_bytes(words * sizeof(std::uint32_t) + kHugePage) {
    m_base = mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m_base == MAP_FAILED) {
      throw std::bad_alloc();
    }
    void* aligned = m_base;
    std::size_t space = m_bytes;
    std::align(kHugePage, words * sizeof(std::uint32_t), aligned, space);
    m_words = static_cast<std::uint32_t*>(aligned);
    if (huge) {
      madvise(m_words, words * sizeof(std::uint32_t), MADV_HUGEPAGE);
    }
  }
  ~MappedBlock() override { munmap(m_base, m_bytes); }
  MappedBlock(const MappedBlock&) = delete;
  MappedBlock& operator=(const MappedBlock&) = delete;

  std::uint32_t* Words() override { return m_words; }

 private:
  std::size_t m_bytes;
  void* m_base = nullptr;
  std::uint32_t* m_words = nullptr;
};

void BM_DrawColImgCold(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const bool cold = state.range(2) != 0;
  const bool huge = state.range(3) != 0;
  BenchPlatform platform({41, 256}, {width, height});
  platform.ColImgPicture().SetBlockMaker(
      [huge](std::size_t words) { return std::make_unique<MappedBlock>(words, huge); });
  TMain main(platform);
  main.DrawColImg(DragHue(0));
  const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> framebuffer(bytes);
  std::int64_t step = 1;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      std::memcpy(framebuffer.data(), platform.ColImgPicture().Bits(), bytes);
      state.ResumeTiming();
    }
    main.DrawColImg(DragHue(step++));
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(cold ? "cold" : "warm") + (huge ? " huge pages" : " 4 KiB pages"));
}

BENCHMARK(BM_DrawColImgCold)
    ->ArgsProduct({{3759}, {2089}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace huepick::bench
