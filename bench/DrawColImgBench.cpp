#include "DrawColImgBench.h"

#include <string>

#include "BenchPlatform.h"
#include "BenchSizes.h"
#include "ColourSquareKernel.h"
#include "ColourSquareKernelTesting.h"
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

const char* StoresName(testing::RowStores stores) {
  switch (stores) {
    case testing::RowStores::kPlain:
      return "plain";
    case testing::RowStores::kStreamed:
      return "streamed";
    case testing::RowStores::kChosen:
      break;
  }
  return "chosen";
}

void BM_DrawColImgStores(benchmark::State& state) {
  const auto stores = static_cast<testing::RowStores>(state.range(2));
  const testing::RowStoreSelection selection(stores);
  BM_DrawColImg(state);
  state.SetLabel(std::string(ColourSquareKernelName()) + " " + StoresName(stores));
}

}  // namespace huepick::bench
