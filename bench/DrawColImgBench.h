#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "TColor.h"

namespace huepick::bench {

// A drag down the stored 256-row bar: each painting gets the next hue, so the
// figure is the average over the bar rather than one lucky hue.
TColor DragHue(std::int64_t step);

// The real painter through TMain and its picture; range(0) x range(1) is the
// square's size. Shared with the display benchmark, which runs it at the size
// the square has on the screen.
void BM_DrawColImg(benchmark::State& state);

}  // namespace huepick::bench
