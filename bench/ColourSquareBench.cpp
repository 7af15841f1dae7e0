// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "BenchSizes.h"
#include "DrawColImgBench.h"
#include "ReferenceColImg.h"
#include "StreamFill.h"

namespace huepick::bench {
namespace {

BENCHMARK(BM_DrawColImg)->Apply(SquareSizesTo8K)->Unit(benchmark::kMillisecond)->UseRealTime();

// The painter with either store, whatever it would choose here.
BENCHMARK(BM_DrawColImgStores)->Apply(StoresBySize)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_DrawColImgKernels)->Apply(KernelsBySize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReferenceColImg(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  std::int64_t step = 0;
  for (auto _ : state) {
    ReferenceColImg(DragHue(step++), width, height, pixels.data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
}
BENCHMARK(BM_ReferenceColImg)->Apply(SquareSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// What no painter of this many words can beat.
void BM_Memset(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  int fill = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++fill & 0xFF, pixels.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
}
BENCHMARK(BM_Memset)->Apply(SquareSizesTo8K)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same words written past the cache, as the painter writes large
// pictures: the machine's write floor.
void BM_StreamFill(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  std::uint32_t fill = 0;
  for (auto _ : state) {
    StreamFill(pixels.data(), pixels.size(), ++fill);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
}
BENCHMARK(BM_StreamFill)->Apply(SquareSizesTo8K)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace huepick::bench
