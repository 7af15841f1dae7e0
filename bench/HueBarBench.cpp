// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchPlatform.h"
#include "BenchSizes.h"
#include "core/Unit1.h"

namespace huepick::bench {
namespace {

void BM_DrawHueImg(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  BenchPlatform platform({width, height}, {256, 256});
  TMain main(platform);
  for (auto _ : state) {
    main.DrawHueImg();
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
}
BENCHMARK(BM_DrawHueImg)
    ->Args({41, 256})
    ->Args({41, 2089})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace huepick::bench
