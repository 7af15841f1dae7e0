#include "DrawColImgBench.h"

#include "BenchPlatform.h"
#include "BenchSizes.h"
#include "ColourSquareKernel.h"
#include "HueRowColour.h"
#include "Unit1.h"

namespace huepick::bench {

TColor DragHue(std::int64_t step) { return HueRowColour(static_cast<int>((step * 7) % 256), 256); }

void BM_DrawColImg(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  BenchPlatform platform({41, 256}, {width, height});
  TMain main(platform);
  std::int64_t step = 0;
  for (auto _ : state) {
    main.DrawColImg(DragHue(step++));
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
  state.SetLabel(ColourSquareKernelName());
}

}  // namespace huepick::bench
