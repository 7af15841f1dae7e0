// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "core/ColourSquareKernelTesting.h"
#include "core/TColor.h"

namespace huepick::bench {

// A drag down the stored 256-row bar: each painting gets the next hue, so the
// figure is the average over the bar rather than one lucky hue.
TColor DragHue(std::int64_t step);

// The real painter through TMain and its picture; range(0) x range(1) is the
// square's size. Shared with the display benchmark, which runs it at the size
// the square has on the screen.
void BM_DrawColImg(benchmark::State& state);

// The same with the rows stored as testing::RowStores range(2) says, to
// weigh the choice the painter makes against the other.
void BM_DrawColImgStores(benchmark::State& state);

// Args of BM_DrawColImgStores and its kin: plain and streamed stores on
// pictures the last-level cache holds, on ones about half its size, and on
// ones it does not hold.
inline void StoresBySize(benchmark::internal::Benchmark* bench) {
  for (const auto& [width, height] : {std::pair{1024, 1024}, std::pair{2048, 2048},
                                      std::pair{3759, 2089}, std::pair{7680, 4320}}) {
    for (const auto stores : {testing::RowStores::kPlain, testing::RowStores::kStreamed}) {
      bench->Args({width, height, static_cast<std::int64_t>(stores)});
    }
  }
}

// The same with the kernel range(2) of the build's compiled kernels alone,
// best first and the plain one last: each against the others on one CPU,
// and under an emulator, where times are no CPU's, as ratios.
void BM_DrawColImgKernels(benchmark::State& state);

// Args of BM_DrawColImgKernels: every compiled kernel at 1024 x 1024 and at 4K.
void KernelsBySize(benchmark::internal::Benchmark* bench);

[[nodiscard]] const char* StoresName(testing::RowStores stores);

}  // namespace huepick::bench
