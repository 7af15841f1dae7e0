#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace huepick::bench {

// The stored square, a mid-sized window and a maximised 4K window.
inline void SquareSizes(benchmark::internal::Benchmark* bench) {
  bench->Args({256, 256})->Args({1024, 1024})->Args({3759, 2089});
}

inline void CountPixels(benchmark::State& state, std::int64_t pixelsPerIteration) {
  state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixelsPerIteration),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace huepick::bench
