// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace huepick::bench {

// The stored square, a mid-sized window and a maximised 4K window.
inline void SquareSizes(benchmark::internal::Benchmark* bench) {
  bench->Args({256, 256})->Args({1024, 1024})->Args({3759, 2089});
}

// Those and a maximised 8K window, whose picture no cache of today holds.
inline void SquareSizesTo8K(benchmark::internal::Benchmark* bench) {
  SquareSizes(bench);
  bench->Args({7680, 4320});
}

inline void CountPixels(benchmark::State& state, std::int64_t pixelsPerIteration) {
  state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixelsPerIteration),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace huepick::bench
